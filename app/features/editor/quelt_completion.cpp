/*
 * Answers a completion request at the caret of a YAML configuration by walking a schema tree. The
 * keys that enclose the caret are resolved to a schema node, whose kind decides between rule
 * lines, allowed values, names from the document and map keys. Words of the document are the
 * fallback where the schema gives no answer. Name lookups share one cached index, which is brought
 * to the request's version before it is read.
 */
#include "app/features/editor/quelt_completion.h"

#include "app/features/editor/completion_matcher.h"
#include "app/features/editor/yaml_lines.h"

#include <algorithm>
#include <cctype>

namespace features::editor {

namespace {

bool isWordCharacter(char c)
{
    // The cast matters because std::isalnum is undefined for a negative char. Bytes from 0x80 up
    // belong to multi-byte UTF-8 characters, so counting them as word characters keeps a non-ASCII
    // word whole.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::optional<Completion> wordFallback(const CompletionRequest& request)
{
    const std::string_view before = request.textBeforeCaret();
    std::size_t start = before.size();
    // Walks back from the caret: "foo bar-b" gives the prefix "bar-b", and a space before the
    // caret gives an empty one.
    while (start > 0 && isWordCharacter(before[start - 1]))
        --start;
    return editor::complete(before.substr(start), plainSuggestions(request.words));
}

bool isTypedKey(std::string_view rest)
{
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
    });
}

// `value` views the text handed to typedValue and is valid only as long as that text; `key` is a
// copy of its own, since unquoting can change it.
struct TypedValue {
    std::string key;
    std::string_view value;
};

// «key: value» typed so far: a quoted key or an unquoted one without "#" that does not start
// with a space, "#", a quote, "{" or "[", then ":", at least one space and the value.
std::optional<TypedValue> typedValue(std::string_view rest)
{
    if (rest.empty())
        return std::nullopt;
    std::size_t colon = std::string_view::npos;
    const char first = rest.front();
    if (first == '\'' || first == '"') {
        const std::size_t closing = rest.find(first, 1);
        if (closing == std::string_view::npos || closing + 1 >= rest.size() ||
            rest[closing + 1] != ':')
            return std::nullopt;
        colon = closing + 1;
    } else {
        if (first == ' ' || first == '\t' || first == '#' || first == '{' || first == '[')
            return std::nullopt;
        // A colon ends the key only when a space or tab follows it, so "a:b: c" gives the key
        // "a:b" and the value "c".
        for (std::size_t i = 1; i + 1 < rest.size() && rest[i] != '#'; ++i) {
            if (rest[i] == ':' && (rest[i + 1] == ' ' || rest[i + 1] == '\t')) {
                colon = i;
                break;
            }
        }
    }
    if (colon == std::string_view::npos || colon + 1 >= rest.size() ||
        (rest[colon + 1] != ' ' && rest[colon + 1] != '\t'))
        return std::nullopt;
    std::size_t value = colon + 1;
    while (value < rest.size() && (rest[value] == ' ' || rest[value] == '\t'))
        ++value;
    return TypedValue{unquoteYaml(rest.substr(0, colon)), rest.substr(value)};
}

std::string escapedSnippet(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '$' || c == '}' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The dash and the spaces after it count as indentation of the item's keys, so a nested line gets
// that many extra spaces. After "- ", dashLength 2 turns a map key into the key, ":", a line
// break, two spaces and a tab.
std::string snippetFor(std::string_view key, const YamlSchema& node, int dashLength)
{
    const std::string extra(static_cast<std::size_t>(dashLength), ' ');
    switch (node.kind) {
    case YamlKind::Scalar:
        return escapedSnippet(std::string(key) + ": ");
    case YamlKind::Map:
        return escapedSnippet(std::string(key) + ":\n" + extra + "\t");
    case YamlKind::List:
        return escapedSnippet(std::string(key) + ":\n" + extra + "\t- ");
    }
    return {};
}

} // namespace

std::optional<Completion> QueltCompletionSource::operator()(const CompletionRequest& request)
{
    return complete(request);
}

const DocumentNames& QueltCompletionSource::documentNames(const CompletionRequest& request)
{
    // A version of -1 means no index exists yet, and changeSince may be empty; both cases go on to
    // the rebuild below. A refused update leaves m_namesVersion unchanged, which leads to the same
    // rebuild.
    if (m_namesVersion >= 0 && m_namesVersion != request.version && request.changeSince) {
        const auto change = request.changeSince(m_namesVersion);
        if (change && m_names.update(*request.document, *change))
            m_namesVersion = request.version;
    }
    if (m_namesVersion != request.version) {
        m_names = DocumentNames::build(*request.document);
        m_namesVersion = request.version;
    }
    return m_names;
}

std::optional<Completion> QueltCompletionSource::complete(const CompletionRequest& request)
{
    const std::string_view before = request.textBeforeCaret();
    const std::size_t firstNonSpace = before.find_first_not_of(" \t");
    if (before.find(" #") != std::string_view::npos ||
        (firstNonSpace != std::string_view::npos && before[firstNonSpace] == '#'))
        return std::nullopt;

    std::size_t at = 0;
    while (at < before.size() && before[at] == ' ')
        ++at;
    const int indent = static_cast<int>(at);
    bool isListItem = false;
    if (at < before.size() && before[at] == '-' &&
        (at + 1 == before.size() || before[at + 1] == ' ')) {
        isListItem = true;
        ++at;
        while (at < before.size() && before[at] == ' ')
            ++at;
    }
    // For "  - na" the indent is 2 and the text starts at 4, so dashLength is 2 and rest is "na".
    const int dashLength = static_cast<int>(at) - indent;
    const std::string_view rest = before.substr(at);

    const YamlDocumentLines lines(*request.document);
    const auto scope = lines.scopeAt(request.caretLine, static_cast<int>(at), indent, isListItem);
    const YamlSchema* node = scope ? resolveYamlPath(*m_root, scope->path) : nullptr;
    if (!node)
        return wordFallback(request);

    const std::string_view after = request.textAfterCaret();
    // Snippets add ": " and sometimes a new line, so they are offered only when nothing but spaces
    // follows the caret; elsewhere they would land in front of existing text.
    const bool snippets = after.find_first_not_of(' ') == std::string_view::npos;

    if (node->kind == YamlKind::Scalar) {
        if (node->scalar == YamlScalar::Rule || node->scalar == YamlScalar::RulePayload) {
            const WithTarget withTarget =
                node->scalar == YamlScalar::Rule ? WithTarget::Yes : WithTarget::No;
            return ruleCompletion(documentNames(request), rest, withTarget);
        }
        return valueCompletion(request, *node, rest);
    }
    if (node->kind == YamlKind::List)
        return std::nullopt;

    // The value of the sibling key "type" narrows the fields to those of one variant; without that
    // key fieldsFor gets nullopt.
    const std::string* type = scope->sibling("type");
    const std::vector<YamlField> fields =
        fieldsFor(*node, type ? std::optional<std::string_view>(*type) : std::nullopt);
    if (const auto typed = typedValue(rest)) {
        // The item node covers keys that the map leaves open; a declared field of the same name
        // takes precedence over it.
        const YamlSchema* valueNode = node->item;
        for (const YamlField& field : fields) {
            if (field.key == typed->key)
                valueNode = field.node;
        }
        if (!valueNode)
            return wordFallback(request);
        return valueCompletion(request, *valueNode, typed->value);
    }
    if (rest.empty() || !isTypedKey(rest))
        return std::nullopt;
    if (fields.empty())
        return wordFallback(request);
    std::vector<CompletionSuggestion> suggestions;
    for (const YamlField& field : fields) {
        if (scope->sibling(field.key))
            continue;
        std::optional<std::string> snippet;
        if (snippets)
            snippet = snippetFor(field.key, *field.node, isListItem ? dashLength : 0);
        suggestions.push_back({std::string(field.key), describeSchema(*field.node), snippet});
    }
    return editor::complete(rest, suggestions);
}

std::optional<Completion> QueltCompletionSource::valueCompletion(const CompletionRequest& request,
                                                                 const YamlSchema& node,
                                                                 std::string_view typed)
{
    if (typed.starts_with('[')) {
        if (node.kind != YamlKind::List || !node.item)
            return std::nullopt;
        // In a flow list only the text after the last "[" or "," is completed, against the item
        // node. "[a, b" gives " b" and then "b". When only blanks remain, std::min turns npos into
        // the full length and the prefix becomes empty.
        const std::size_t cut = typed.find_last_of("[,");
        std::string_view prefix = typed.substr(cut + 1);
        prefix.remove_prefix(std::min(prefix.find_first_not_of(" \t"), prefix.size()));
        return valueCompletion(request, *node.item, prefix);
    }
    if (node.kind != YamlKind::Scalar)
        return std::nullopt;
    if (typed.starts_with('\'') || typed.starts_with('"'))
        typed.remove_prefix(1);
    if (typed.empty())
        return std::nullopt;
    const DocumentNames& names = documentNames(request);
    switch (node.scalar) {
    case YamlScalar::Policy:
        return editor::complete(typed, policyNames(names, WithGlobal::No));
    case YamlScalar::Outbound:
        return editor::complete(typed, policyNames(names, WithGlobal::Yes));
    case YamlScalar::ProxyProvider:
        return editor::complete(typed, plainSuggestions(names.proxyProviders));
    case YamlScalar::RuleProvider:
        return editor::complete(typed, plainSuggestions(names.ruleProviders));
    case YamlScalar::SubRule:
        return editor::complete(typed, plainSuggestions(names.subRules));
    // Plain scalars take this path. So do rule scalars inside a flow list; they carry no values
    // and therefore get document words.
    default:
        break;
    }
    std::vector<CompletionSuggestion> values;
    for (const std::string_view value : node.values)
        values.push_back({std::string(value), std::nullopt, std::nullopt});
    if (node.values.empty())
        values = plainSuggestions(request.words);
    return editor::complete(typed, values);
}

} // namespace features::editor
