/*
 * Works out where a caret stands in a YAML document from indentation alone, line by line, so that
 * a half-written document still gives an answer. parseYamlLine splits a line into indent, dash,
 * key and value; scopeAt walks outwards from the caret line with it, collecting the sibling keys
 * and the steps towards the root. resolveYamlPath follows such steps through the schema. Indents
 * count spaces only.
 */
#include "app/features/editor/yaml_lines.h"

#include <algorithm>

namespace features::editor {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

int spacesOf(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && text[count] == ' ')
        ++count;
    return static_cast<int>(count);
}

struct KeyMatch {
    std::string_view key;
    std::string_view value;
};

// Whether ":" at `colon` ends a key: the line ends there or whitespace follows, and then the
// value.
std::optional<KeyMatch> keyEndingAt(std::string_view content, std::size_t colon)
{
    const std::size_t after = colon + 1;
    if (after == content.size())
        return KeyMatch{content.substr(0, colon), {}};
    if (!isSpace(content[after]))
        return std::nullopt;
    std::size_t value = after;
    while (value < content.size() && isSpace(content[value]))
        ++value;
    return KeyMatch{content.substr(0, colon), content.substr(value)};
}

// A quoted key, or an unquoted one that holds no "#" and does not start with a space, "#",
// a quote, "{", "[" or a lone "-"; the first ":" followed by a space or the end closes it.
std::optional<KeyMatch> matchKey(std::string_view content)
{
    if (content.empty())
        return std::nullopt;
    const char first = content.front();
    if (first == '\'' || first == '"') {
        const std::size_t closing = content.find(first, 1);
        // A quoted key needs its colon right after the closing quote. Colons within the quotes do
        // not count, so "'a: b': c" gives the key 'a: b', its quotes still on.
        if (closing == std::string_view::npos || closing + 1 >= content.size() ||
            content[closing + 1] != ':')
            return std::nullopt;
        return keyEndingAt(content, closing + 1);
    }
    if (isSpace(first) || first == '#' || first == '{' || first == '[')
        return std::nullopt;
    std::size_t start = 1;
    if (first == '-') {
        if (content.size() < 2 || isSpace(content[1]) || content[1] == '#')
            return std::nullopt;
        start = 2;
    }
    for (std::size_t i = start; i < content.size() && content[i] != '#'; ++i) {
        if (content[i] != ':')
            continue;
        if (auto match = keyEndingAt(content, i))
            return match;
    }
    return std::nullopt;
}

} // namespace

std::string unquoteYaml(std::string_view text)
{
    text = trimmed(text);
    // A value that is only a comment counts as empty, so "rules: # mine" still opens a block for
    // scopeAt.
    if (!text.empty() && text.front() == '#')
        return {};
    if (const std::size_t comment = text.find(" #"); comment != std::string_view::npos)
        text = trimmed(text.substr(0, comment));
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

std::optional<YamlLine> parseYamlLine(std::string_view line)
{
    YamlLine parsed;
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ')
        ++at;
    parsed.indent = static_cast<int>(at);
    if (at < line.size() && line[at] == '-' && (at + 1 == line.size() || line[at + 1] == ' ')) {
        parsed.isListItem = true;
        ++at;
        while (at < line.size() && line[at] == ' ')
            ++at;
    }
    // For "  - name: a" the indent is 2 and the content starts at 4, the column where the item's
    // other keys stand.
    parsed.contentIndent = static_cast<int>(at);
    parsed.content = std::string(line.substr(at));
    if (!parsed.isListItem && (parsed.content.empty() || parsed.content.front() == '#'))
        return std::nullopt;
    if (const auto match = matchKey(parsed.content)) {
        parsed.key = unquoteYaml(match->key);
        parsed.value = unquoteYaml(match->value);
    }
    return parsed;
}

const std::string* YamlMappingScope::sibling(std::string_view key) const
{
    for (const auto& [name, value] : siblings) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

int YamlDocumentLines::leadingSpaces(int line) const
{
    return spacesOf(m_document->line(line));
}

std::optional<YamlMappingScope> YamlDocumentLines::scopeAt(int line, int column, int indent,
                                                           bool isListItem) const
{
    YamlMappingScope scope;
    // The first value found for a key stays. Lines below the caret are read first, then those
    // above from the nearest upwards, so of two duplicates around the caret the one below wins.
    const auto addSibling = [&scope](const YamlLine& parsed) {
        if (parsed.key && !scope.sibling(*parsed.key))
            scope.siblings.emplace_back(*parsed.key, parsed.value.value_or(""));
    };

    for (int below = line + 1; below < m_document->lineCount(); ++below) {
        if (leadingSpaces(below) > column)
            continue;
        const auto parsed = parseYamlLine(m_document->line(below));
        if (!parsed || parsed->contentIndent > column)
            continue;
        // A line further out closes the mapping, and a dash whose content starts at this very
        // column begins the next item of the list.
        if (parsed->contentIndent < column || parsed->isListItem)
            break;
        addSibling(*parsed);
    }

    // Filled from the caret outwards and reversed at the end. With the caret on the third line of
    // "proxies:", "  - name: a", "    type:" the column is 4: the second line gives the sibling
    // name and an item step, the first gives the key proxies, so the path reads proxies, item.
    std::vector<YamlStep> path;
    bool collecting = true;
    int current = line - 1;
    // From an item of a list on to the key that owns the list; false when none does.
    const auto climbToListOwner = [&](int start, int dashIndent) {
        path.push_back({});
        const auto owner = parentKeyAbove(start, dashIndent, path);
        if (owner) {
            current = owner->line;
            column = owner->column;
            collecting = false;
        }
        return owner.has_value();
    };
    // When the caret line itself carries the dash, no line above belongs to its mapping, so the
    // walk goes straight to the list's owner and collects no siblings on the way up.
    if (isListItem && !climbToListOwner(line - 1, indent))
        return std::nullopt;
    // Column 0 is the root, but while siblings are still being collected the other root keys above
    // have to be read too.
    while (current >= 0 && (column != 0 || collecting)) {
        if (leadingSpaces(current) > column) {
            --current;
            continue;
        }
        const auto parsed = parseYamlLine(m_document->line(current));
        if (!parsed || parsed->contentIndent > column) {
            --current;
            continue;
        }
        if (parsed->contentIndent == column) {
            if (collecting)
                addSibling(*parsed);
            if (!parsed->isListItem || !parsed->key) {
                --current;
                continue;
            }
            // The caret's mapping is an item of a list.
            if (!climbToListOwner(current - 1, parsed->indent))
                return std::nullopt;
            continue;
        }
        // A line further out must open the block that holds the caret.
        if (!parsed->key || !parsed->value->empty())
            return std::nullopt;
        path.push_back({*parsed->key});
        collecting = false;
        if (!parsed->isListItem) {
            column = parsed->indent;
            --current;
        } else if (!climbToListOwner(current - 1, parsed->indent)) {
            return std::nullopt;
        }
    }
    std::reverse(path.begin(), path.end());
    scope.path = std::move(path);
    return scope;
}

std::optional<YamlDocumentLines::Resume>
YamlDocumentLines::parentKeyAbove(int start, int column, std::vector<YamlStep>& path) const
{
    for (int current = start; current >= 0; --current) {
        const std::string_view text = m_document->line(current);
        const int spaces = spacesOf(text);
        if (spaces > column)
            continue;
        // The other items of the same list, told apart without parsing: long lists are
        // where the walk spends its time.
        const auto dash = static_cast<std::size_t>(spaces);
        if (spaces == column && dash < text.size() && text[dash] == '-' &&
            (dash + 1 == text.size() || text[dash + 1] == ' '))
            continue;
        const auto parsed = parseYamlLine(text);
        if (!parsed || (parsed->isListItem && parsed->indent == column))
            continue;
        // YAML lets a list stand at its key's own indent, so a key at `column` without a dash is
        // accepted as the owner. A value on that key rules out a block below it.
        if (!parsed->key || !parsed->value->empty())
            return std::nullopt;
        path.push_back({*parsed->key});
        if (!parsed->isListItem)
            return Resume{current - 1, parsed->indent};
        // A key behind a dash, as in "- proxies:", sits in an item of an outer list, whose owner
        // is searched next from that dash's indent.
        path.push_back({});
        column = parsed->indent;
    }
    // Above the first line the list itself is the root; column 0 ends the walk in scopeAt.
    return Resume{-1, 0};
}

const YamlSchema* resolveYamlPath(const YamlSchema& root, const std::vector<YamlStep>& path)
{
    const YamlSchema* node = &root;
    for (const YamlStep& step : path) {
        if (step.key && node->kind == YamlKind::Map) {
            const YamlSchema* field = nullptr;
            // No type is known here, so the keys of every variant count. The vector is temporary
            // but the nodes it points to are not, so `field` stays valid after the loop.
            for (const YamlField& f : fieldsFor(*node, std::nullopt)) {
                if (f.key == *step.key)
                    field = f.node;
            }
            // A key that is not among the fields leads to `item`, the node for free names; a null
            // there ends the search below.
            node = field ? field : node->item;
        } else if (!step.key && node->kind == YamlKind::List) {
            node = node->item;
        } else {
            return nullptr;
        }
        if (!node)
            return nullptr;
    }
    return node;
}

} // namespace features::editor
