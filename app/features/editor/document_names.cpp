/*
 * Collects the names a YAML document defines for proxies, groups, providers and sub-rules, along
 * with the lines where its top-level sections start. DocumentNames::build feeds each line in order
 * to an IndexBuilder, which remembers the current section, the column of its entries and the item
 * being read. Most lines are turned away by a look at the raw text before the costlier parse.
 * After an edit, DocumentNames::update either shifts the recorded section lines or reports that
 * the index has to be built again.
 */
#include "app/features/editor/document_names.h"

#include "app/features/editor/yaml_lines.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace features::editor {

namespace {

// Items sections hold a list whose entries carry their name in a field; in Keys sections the
// mapping keys are the names; Other sections define none.
enum class SectionKind { Other, Items, Keys };

SectionKind kindOf(std::string_view section)
{
    if (section == "proxies" || section == "proxy-groups")
        return SectionKind::Items;
    if (section == "proxy-providers" || section == "rule-providers" || section == "sub-rules")
        return SectionKind::Keys;
    return SectionKind::Other;
}

// The carriage return counts as blank so that empty lines of a CRLF document are skipped too.
bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Counts spaces only, so a tab ends the indentation; a line of nothing but spaces returns its full
// length.
int leadingSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return static_cast<int>(first == std::string_view::npos ? text.size() : first);
}

// The dash has to end the line or be followed by a space, which keeps "---" and "-5" from passing
// as list items.
bool startsListItem(std::string_view text, int indent)
{
    const auto at = static_cast<std::size_t>(indent);
    return at < text.size() && text[at] == '-' && (at + 1 == text.size() || text[at + 1] == ' ');
}

template <typename Map>
void addOnce(Map& map, const std::string& name, const std::string& type)
{
    const bool known =
        std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == name; });
    if (!known)
        map.emplace_back(name, type);
}

// Where the flow value that starts at `at` ends: at the "," or "}" that closes it in the
// enclosing map. Nested maps and sequences are passed over whole, so that their keys are not
// taken for the proxy's own; a quote opens a quoted scalar only where a scalar starts.
std::size_t flowValueEnd(std::string_view content, std::size_t at)
{
    int depth = 0;
    char quote = 0;
    bool scalarStart = true;
    for (; at < content.size(); ++at) {
        const char c = content[at];
        if (quote) {
            // In double quotes a backslash escapes the next character, so an escaped quote does
            // not end the scalar. A backslash at the very end steps past the content, which ends
            // the loop.
            if (c == '\\' && quote == '"')
                ++at;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == ' ' || c == '\t')
            continue;
        if (scalarStart && (c == '\'' || c == '"')) {
            quote = c;
            scalarStart = false;
            continue;
        }
        scalarStart = false;
        if (c == '{' || c == '[') {
            ++depth;
            scalarStart = true;
        } else if (c == '}' || c == ']') {
            // At depth zero the bracket belongs to the enclosing map. In "{name: a, opts: {type:
            // x}, type: ss}" the value of opts therefore ends at the comma after its own brace,
            // and the inner type is never seen as a field.
            if (depth == 0)
                return at;
            --depth;
        } else if (c == ',') {
            if (depth == 0)
                return at;
            scalarStart = true;
        } else if (c == ':') {
            // A colon starts a new scalar only before a space or at the end; in "a:b" it is part
            // of the text.
            scalarStart = at + 1 == content.size() || content[at + 1] == ' ';
        }
    }
    return content.size();
}

// The name and type fields of a proxy written as a flow map: «- {name: a, type: ss}».
void readFlowFields(std::string_view content, std::string& name, std::string& type)
{
    std::size_t at = content.find('{');
    if (at == std::string_view::npos)
        return;
    ++at;
    while (at < content.size()) {
        const std::size_t start = content.find_first_not_of(" \t,", at);
        if (start == std::string_view::npos || content[start] == '}')
            return;
        const std::size_t keyEnd = content.find_first_of(":,}", start);
        if (keyEnd == std::string_view::npos)
            return;
        // The position moves to the comma or brace found, which the next round skips or stops at,
        // so the loop always advances.
        if (content[keyEnd] != ':') {
            // A key without a value.
            at = keyEnd;
            continue;
        }
        std::string_view key = content.substr(start, keyEnd - start);
        while (!key.empty() && key.back() == ' ')
            key.remove_suffix(1);
        const std::size_t valueStart = std::min(keyEnd + 1, content.size());
        const std::size_t valueEnd = flowValueEnd(content, valueStart);
        const std::string value = unquoteYaml(content.substr(valueStart, valueEnd - valueStart));
        if (key == "name")
            name = value;
        else if (key == "type")
            type = value;
        if (valueEnd < content.size() && content[valueEnd] == '}')
            return;
        at = valueEnd;
    }
}

// Lines must be read in document order, and finishItem called once more after the last one. The
// DocumentNames passed in is held by reference and must outlive the builder.
class IndexBuilder final {
public:
    explicit IndexBuilder(DocumentNames& names) : m_names(names) {}

    void read(int index, std::string_view raw)
    {
        if (!wanted(raw))
            return;
        const auto line = parseYamlLine(raw);
        if (!line)
            return;
        if (line->indent == 0 && !line->isListItem) {
            // Has to come before the section changes, because finishItem files the item as a group
            // or a proxy by the current section.
            finishItem();
            m_section = line->key.value_or("");
            m_names.sections.push_back({index, kindOf(m_section) != SectionKind::Other});
            // Each section may indent its entries differently, so the column is learned anew from
            // its first entry.
            m_entriesColumn.reset();
            return;
        }
        if (kindOf(m_section) == SectionKind::Items)
            readItemLine(*line);
        else if (kindOf(m_section) == SectionKind::Keys)
            readKeyLine(*line);
    }

    void finishItem()
    {
        // An item without a name is dropped. Groups and proxies have separate sets, so a group and
        // a proxy may share a name, while a second proxy of that name is ignored. Clearing the
        // item afterwards makes a repeated call harmless.
        if (m_item.open && !m_item.name.empty()) {
            const bool group = m_section == "proxy-groups";
            if ((group ? m_groupNames : m_proxyNames).insert(m_item.name).second)
                (group ? m_names.groups : m_names.proxies).emplace_back(m_item.name, m_item.type);
        }
        m_item = {};
    }

private:
    // The proxy or group being read; closed between items.
    struct Item {
        bool open = false;
        // The column where the item's content starts: 4 for "  - name: a", so a later "    type:
        // ss" belongs to the same item.
        int column = 0;
        std::string name;
        std::string type;
    };

    // Skips, by the raw text alone, every line that cannot define a name.
    bool wanted(std::string_view raw) const
    {
        if (isBlank(raw))
            return false;
        const int indent = leadingSpaces(raw);
        const bool listItem = startsListItem(raw, indent);
        if (indent == 0 && !listItem)
            return true;
        switch (kindOf(m_section)) {
        case SectionKind::Keys:
            // Until the first entry has fixed the column any indentation passes; after that,
            // deeper lines are fields of an entry and are skipped unparsed.
            return !listItem && (!m_entriesColumn || indent == *m_entriesColumn);
        case SectionKind::Items:
            // List items pass at any depth, and readItemLine sorts out nested ones by their
            // column.
            return listItem || (m_item.open && indent == m_item.column &&
                                startsField(raw.substr(static_cast<std::size_t>(indent))));
        case SectionKind::Other:
            return false;
        }
        return false;
    }

    // A cheap first test that may let too much through, such as "nameserver"; readItemLine
    // compares the whole key. A leading quote passes because the key itself may be quoted.
    bool startsField(std::string_view text) const
    {
        return text.starts_with("name") || text.starts_with("type") || text.starts_with('"') ||
               text.starts_with('\'');
    }

    void readItemLine(const YamlLine& line)
    {
        if (line.isListItem) {
            if (!m_entriesColumn)
                m_entriesColumn = line.indent;
            // Dashes at another column, such as the members listed inside a group, neither close
            // the current item nor open a new one.
            if (line.indent == *m_entriesColumn) {
                finishItem();
                m_item = Item{true, line.contentIndent, {}, {}};
                // A flow map is read whole from this line and closed at once, so following lines
                // cannot add fields to it.
                if (line.content.starts_with('{')) {
                    readFlowFields(line.content, m_item.name, m_item.type);
                    finishItem();
                    return;
                }
            }
        }
        // Also reached by the line that opened the item, which is how the name in "- name: a" is
        // picked up.
        if (m_item.open && line.contentIndent == m_item.column && line.key) {
            if (*line.key == "name")
                m_item.name = *line.value;
            else if (*line.key == "type")
                m_item.type = *line.value;
        }
    }

    void readKeyLine(const YamlLine& line)
    {
        if (line.isListItem || !line.key)
            return;
        // The first key under the header sets the entry column: with "  ads:" it is 2, and the
        // "type" at column 4 below it is no name.
        if (!m_entriesColumn)
            m_entriesColumn = line.indent;
        if (line.indent != *m_entriesColumn)
            return;
        if (m_section == "proxy-providers")
            m_names.proxyProviders.push_back(*line.key);
        else if (m_section == "rule-providers")
            m_names.ruleProviders.push_back(*line.key);
        else
            m_names.subRules.push_back(*line.key);
    }

    DocumentNames& m_names;
    std::string m_section;
    std::optional<int> m_entriesColumn;
    Item m_item;
    // The names already indexed, so that the first definition wins without a search.
    std::unordered_set<std::string> m_groupNames;
    std::unordered_set<std::string> m_proxyNames;
};

} // namespace

DocumentNames DocumentNames::build(const DocumentLines& document)
{
    DocumentNames names;
    IndexBuilder builder(names);
    for (int i = 0; i < document.lineCount(); ++i)
        builder.read(i, document.line(i));
    // No further header or list item follows the last item, so it would be lost without this call.
    builder.finishItem();
    return names;
}

// Returns true when the names still hold and only section lines had to move, false when the caller
// must build afresh. Every false comes before the first write, so a refused update leaves the
// index as it was.
bool DocumentNames::update(const DocumentLines& document, const LineChange& change)
{
    const int first = change.firstLine;
    // The line just after the changed region is examined as well, so it has to exist.
    if (first + change.linesNow >= document.lineCount())
        return false;
    const Section* containing = nullptr;
    for (const Section& section : sections) {
        // Relies on sections being in ascending line order, which build ensures by reading from
        // top to bottom.
        if (section.line > first + change.linesBefore)
            break;
        // A header inside the old region or right after it may have been altered or removed.
        if (section.line >= first)
            return false;
        containing = &section;
    }
    if (containing && containing->bearsNames)
        return false;
    // Looks for a header among the new lines, which would split the section around it.
    for (int i = first; i <= first + change.linesNow; ++i) {
        const std::string_view raw = document.line(i);
        if (leadingSpaces(raw) == 0 && !startsListItem(raw, 0) && parseYamlLine(raw))
            return false;
    }
    for (Section& section : sections) {
        if (section.line > first + change.linesBefore)
            section.line += change.linesNow - change.linesBefore;
    }
    return true;
}

} // namespace features::editor
