/*
 * Completion for a script line works by matching patterns against the text before the caret, in a
 * fixed order: comment, bracket key, quoted value, other string, member access, plain word. The
 * first context that fits decides the answer, so narrower cases must stay ahead of broader ones.
 * Keys and values come from tables built once out of the configuration schema, and the rest from
 * fixed lists of language names and from the words of the document. Only the test for an object
 * literal looks beyond the current line.
 */
#include "app/features/editor/script_completion.h"

#include "app/features/editor/completion_matcher.h"
#include "app/features/editor/quelt_schema.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace features::editor {

namespace {

// How many lines above the caret opensObjectLiteral scans for an open brace, which bounds the work
// per request in long scripts.
constexpr int kBraceSearchLines = 200;

// The size is spelled out and must follow the list: too many entries fail to compile, while too
// few leave empty views that would be offered as suggestions. The same holds for the other arrays
// here.
constexpr std::array<std::string_view, 29> kKeywords{
    "const",   "let",        "return", "function", "if",     "else",      "for",     "of",
    "in",      "while",      "break",  "continue", "switch", "case",      "default", "new",
    "typeof",  "instanceof", "true",   "false",    "null",   "undefined", "try",     "catch",
    "finally", "throw",      "delete", "async",    "await"};

constexpr std::array<std::string_view, 17> kGlobals{"config",
                                                    "console",
                                                    "JSON",
                                                    "Object",
                                                    "Array",
                                                    "RegExp",
                                                    "Math",
                                                    "String",
                                                    "Number",
                                                    "Boolean",
                                                    "Date",
                                                    "Set",
                                                    "Map",
                                                    "parseInt",
                                                    "parseFloat",
                                                    "encodeURIComponent",
                                                    "decodeURIComponent"};

// Members are inserted with "($0)" after the name, so only functions belong here; a constant would
// be inserted as a call.
const std::map<std::string_view, std::vector<std::string_view>>& staticMembers()
{
    static const std::map<std::string_view, std::vector<std::string_view>> members{
        {"console", {"log", "info", "warn", "error"}},
        {"JSON", {"stringify", "parse"}},
        {"Object", {"keys", "values", "entries", "assign", "fromEntries"}},
        {"Array", {"isArray", "from", "of"}},
        {"Math", {"max", "min", "floor", "ceil", "round", "random", "abs"}},
        {"Number", {"isInteger", "isNaN", "parseInt", "parseFloat"}},
        {"String", {"fromCharCode"}},
    };
    return members;
}

constexpr std::array<std::string_view, 19> kArrayMethods{
    "filter",   "map",     "forEach", "find",    "findIndex", "some",  "every",
    "includes", "indexOf", "push",    "unshift", "splice",    "slice", "concat",
    "join",     "sort",    "reverse", "reduce",  "flatMap"};

constexpr std::array<std::string_view, 11> kStringMethods{
    "replace", "replaceAll",  "startsWith",  "endsWith", "includes", "split",
    "trim",    "toLowerCase", "toUpperCase", "match",    "test"};

// The views and node pointers refer to the compiled-in schema, which lives as long as the program,
// so nothing is copied.
struct Tables {
    std::vector<std::string_view> configKeys;
    std::vector<YamlField> entryFields;
    // Allowed values by bare key name, merged over the whole schema: if two nodes have a key
    // "type" with the values a, b and b, c, the entry holds a, b, c.
    std::map<std::string_view, std::vector<std::string_view>> valuesByKey;
};

void collectValues(const YamlSchema* node, std::set<const YamlSchema*>& visited, Tables& tables)
{
    // Null is accepted because a node may have no item. The visited set stops the recursion when
    // nodes refer back to each other, and saves walking shared nodes twice.
    if (!node || !visited.insert(node).second)
        return;
    for (const YamlField& field : fieldsFor(*node, std::nullopt)) {
        auto& values = tables.valuesByKey[field.key];
        for (const std::string_view value : field.node->values) {
            if (std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
        }
        // operator() takes a missing entry to mean that nothing is known about a key, so empty
        // ones are removed. The erase ends the life of `values`, which must not be used after it.
        if (values.empty())
            tables.valuesByKey.erase(field.key);
        collectValues(field.node, visited, tables);
    }
    collectValues(node->item, visited, tables);
}

const Tables& tables()
{
    static const Tables built = [] {
        Tables tables;
        const YamlSchema& config = schemaFor(EditorSchema::Config);
        for (const YamlField& field : config.fields)
            tables.configKeys.push_back(field.key);
        for (const std::string_view section :
             {"proxies", "proxy-groups", "proxy-providers", "rule-providers"}) {
            // The result of field() and its item are used without a null check, so each of the
            // four sections must exist in the schema and have an item. Renaming one there means
            // changing this list too.
            for (const YamlField& field : fieldsFor(*config.field(section)->item, std::nullopt)) {
                const auto known =
                    std::find_if(tables.entryFields.begin(), tables.entryFields.end(),
                                 [&](const YamlField& entry) { return entry.key == field.key; });
                // A key found in several sections is listed once, at its first position, but with
                // the node of the last section that has it.
                if (known == tables.entryFields.end())
                    tables.entryFields.push_back(field);
                else
                    known->node = field.node;
            }
        }
        std::set<const YamlSchema*> visited;
        collectValues(&config, visited, tables);
        return tables;
    }();
    return built;
}

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Case-sensitive, ASCII word characters, as in the scripts' own language.
struct Patterns {
    QRegularExpression identifier{QStringLiteral("^[A-Za-z_$][\\w$]*$")};
    // For proxy["na the groups are "proxy" and "na".
    QRegularExpression bracketKey{QStringLiteral("([\\w$]+)\\s*\\[\\s*['\"]([\\w-]*)$")};
    // Accepts a key followed by ":" or by one of ==, ===, != and !==, then an open quote. For
    // p.type === 'ss the groups are "type" and "ss"; a quoted key lands in group 2 or 3 instead of
    // 1.
    QRegularExpression stringValue{QStringLiteral(
        "(?:([\\w$]+)|'([\\w-]+)'|\"([\\w-]+)\")\\s*(?::|[!=]==?)\\s*['\"]([\\w.\\-]*)$")};
    // Group 2 includes the dot and group 3 only the name after it. Both are needed, because a key
    // of `config` may have to replace the dot as well.
    QRegularExpression member{QStringLiteral("([\\w$]+|[\\])])\\s*(\\.\\s*([\\w$]*))$")};
    QRegularExpression word{QStringLiteral("[\\w$]+$")};
    QRegularExpression objectKeyStart{QStringLiteral("(?:^|[{,])\\s*([\\w$]+)$")};
};

const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

bool isIdentifier(std::string_view text)
{
    return patterns().identifier.match(qt(text)).hasMatch();
}

// Reads forward and remembers which quote is open, so the other quote characters inside a string
// are ignored. A backslash inside a string skips the next character, so an escaped quote does not
// close it.
bool endsInsideString(std::string_view text)
{
    char open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (open == 0) {
            if (c == '\'' || c == '"' || c == '`')
                open = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == open) {
            open = 0;
        }
    }
    return open != 0;
}

bool inComment(std::string_view text)
{
    const std::size_t comment = text.find("//");
    return comment != std::string_view::npos && !endsInsideString(text.substr(0, comment));
}

std::string_view trimmedEnd(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool endsWithWord(std::string_view text, std::string_view word)
{
    if (!text.ends_with(word))
        return false;
    if (text.size() == word.size())
        return true;
    const char before = text[text.size() - word.size() - 1];
    return !(std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '$');
}

// Whether the nearest unclosed "{" before the caret opens an object literal rather than a
// block. Quotes and comments are not considered.
bool opensObjectLiteral(const CompletionRequest& request, std::string_view caretText)
{
    const int firstLine = std::max(0, request.caretLine - kBraceSearchLines);
    int depth = 0;
    for (int line = request.caretLine; line >= firstLine; --line) {
        // On the caret line only the text before the caret counts, so braces after it have no
        // effect.
        const std::string_view text =
            line == request.caretLine ? caretText : request.document->line(line);
        for (std::size_t i = text.size(); i-- > 0;) {
            // Going backwards, each "}" hides one "{" further up; the first "{" met at depth 0 is
            // the one that encloses the caret.
            if (text[i] == '}') {
                ++depth;
            } else if (text[i] == '{' && depth > 0) {
                --depth;
            } else if (text[i] == '{') {
                std::string_view before = trimmedEnd(text.substr(0, i));
                // A brace alone on its line is judged by the nearest line above that is not blank.
                for (int above = line - 1; before.empty() && above >= 0; --above)
                    before = trimmedEnd(request.document->line(above));
                // "if (x) {", "x => {" and "else {" open blocks, while "return {", "= {" and "({"
                // open literals. Nothing at all before the brace also counts as a block.
                return !(before.empty() || before.ends_with(')') || before.ends_with("=>") ||
                         endsWithWord(before, "else") || endsWithWord(before, "try") ||
                         endsWithWord(before, "finally") || endsWithWord(before, "do"));
            }
        }
    }
    return false;
}

CompletionSuggestion plain(std::string_view label)
{
    return {std::string(label), std::nullopt, std::nullopt};
}

std::optional<Completion> memberCompletion(std::string_view object, std::string_view replaced,
                                           std::string_view prefix)
{
    // Right after the dot nothing is offered; at least one character must be typed.
    if (prefix.empty())
        return std::nullopt;
    std::vector<CompletionSuggestion> suggestions;
    if (object == "config") {
        for (const std::string_view key : tables().configKeys) {
            const std::string name(key);
            // A key such as "proxy-groups" cannot follow a dot, so it is inserted as
            // ['proxy-groups']. The replaced text therefore includes the dot, while ranking uses
            // only the name after it.
            suggestions.push_back(
                {name, std::nullopt, isIdentifier(key) ? "." + name : "['" + name + "']"});
        }
        return Completion{std::string(replaced), rankSuggestions(prefix, suggestions)};
    }
    if (const auto members = staticMembers().find(object); members != staticMembers().end()) {
        for (const std::string_view member : members->second)
            suggestions.push_back(
                {std::string(member), std::string(object), std::string(member) + "($0)"});
        return complete(prefix, suggestions);
    }
    // The type of any other object is unknown, so array methods, string methods and entry fields
    // are offered together, with the detail telling the methods apart.
    for (const std::string_view method : kArrayMethods)
        suggestions.push_back({std::string(method), "Array", std::string(method) + "($0)"});
    for (const std::string_view method : kStringMethods)
        suggestions.push_back({std::string(method), "String", std::string(method) + "($0)"});
    suggestions.push_back(plain("length"));
    for (const YamlField& field : tables().entryFields) {
        // Keys that are not identifiers are left out, since they are not valid after a dot.
        if (isIdentifier(field.key))
            suggestions.push_back(plain(field.key));
    }
    return complete(prefix, suggestions);
}

std::optional<Completion> wordCompletion(const CompletionRequest& request, std::string_view text)
{
    const QString line = qt(text);
    const QRegularExpressionMatch word = patterns().word.match(line);
    // A word that starts with a digit is a number, not a name.
    if (!word.hasMatch() || word.captured(0).front().isDigit())
        return std::nullopt;
    const std::string typed = word.captured(0).toStdString();
    // The word pattern matches ASCII only, so the length of `typed` in bytes is right for cutting
    // the UTF-8 text.
    const std::string_view beforeWord = text.substr(0, text.size() - typed.size());
    std::vector<CompletionSuggestion> suggestions;
    // After "{" or "," a word may be an object key or something else, so the enclosing brace has
    // to settle it. In a literal, only schema keys are offered, inserted with the colon and, where
    // needed, quotes.
    if (patterns().objectKeyStart.match(line).hasMatch() &&
        opensObjectLiteral(request, beforeWord)) {
        for (const YamlField& field : tables().entryFields) {
            const std::string key(field.key);
            suggestions.push_back({key, describeSchema(*field.node),
                                   isIdentifier(key) ? key + ": " : "'" + key + "': "});
        }
        return complete(typed, suggestions);
    }
    for (const std::string_view keyword : kKeywords)
        suggestions.push_back(plain(keyword));
    for (const std::string_view global : kGlobals)
        suggestions.push_back(plain(global));
    for (const std::string& documentWord : request.words)
        suggestions.push_back(plain(documentWord));
    return complete(typed, suggestions);
}

} // namespace

std::optional<Completion> ScriptCompletionSource::operator()(const CompletionRequest& request) const
{
    const std::string_view text = request.textBeforeCaret();
    if (inComment(text))
        return std::nullopt;
    const QString line = qt(text);
    // This and the next pattern end inside an open quote, so both must run before the
    // endsInsideString check, which would otherwise end the completion.
    if (const auto bracket = patterns().bracketKey.match(line); bracket.hasMatch()) {
        std::vector<CompletionSuggestion> keys;
        // `config` itself has the top-level keys; any other object is treated as an entry of one
        // of the sections.
        if (bracket.captured(1) == u"config") {
            for (const std::string_view key : tables().configKeys)
                keys.push_back(plain(key));
        } else {
            for (const YamlField& field : tables().entryFields)
                keys.push_back(plain(field.key));
        }
        return complete(bracket.captured(2).toStdString(), keys);
    }
    if (const auto value = patterns().stringValue.match(line); value.hasMatch()) {
        // Only one of the three groups takes part in a match, depending on how the key was quoted;
        // the others are empty.
        const QString key = !value.captured(1).isEmpty()   ? value.captured(1)
                            : !value.captured(2).isEmpty() ? value.captured(2)
                                                           : value.captured(3);
        const auto known = tables().valuesByKey.find(key.toStdString());
        if (known == tables().valuesByKey.end())
            return std::nullopt;
        std::vector<CompletionSuggestion> values;
        for (const std::string_view allowed : known->second)
            values.push_back(plain(allowed));
        return complete(value.captured(4).toStdString(), values);
    }
    // Keeps a dot or a word inside ordinary text strings from reaching the member and word
    // completions below.
    if (endsInsideString(text))
        return std::nullopt;
    if (const auto member = patterns().member.match(line); member.hasMatch())
        return memberCompletion(member.captured(1).toStdString(), member.captured(2).toStdString(),
                                member.captured(3).toStdString());
    return wordCompletion(request, text);
}

} // namespace features::editor
