#pragma once

#include "app/features/editor/completion_request.h"
#include "app/features/editor/yaml_schema.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace features::editor {

// One line of a YAML document as completion reads it, without a YAML parser, so that
// half-written documents work.
struct YamlLine {
    int indent = 0;          // leading spaces
    bool isListItem = false; // "-" followed by spaces or the line's end
    int contentIndent = 0;   // indent plus the dash and its spaces
    std::string content;
    std::optional<std::string> key;   // unquoted
    std::optional<std::string> value; // unquoted; empty when the key has none

    bool operator==(const YamlLine&) const = default;
};

// The line, or nothing for blank and comment lines (a bare "-" is a line without a key).
[[nodiscard]] std::optional<YamlLine> parseYamlLine(std::string_view line);

// A key or value without its quotes and trailing comment.
[[nodiscard]] std::string unquoteYaml(std::string_view text);

// One step from the root: a key, or an item of a list (no key).
struct YamlStep {
    std::optional<std::string> key;

    bool operator==(const YamlStep&) const = default;
};

// Where the caret line stands: the path to the mapping or list that holds it, and the keys
// (with their values) that already stand in the same mapping.
struct YamlMappingScope {
    std::vector<YamlStep> path;
    std::vector<std::pair<std::string, std::string>> siblings;

    [[nodiscard]] const std::string* sibling(std::string_view key) const;
};

// Reads the lines around a caret; parses only what it visits.
class YamlDocumentLines final {
public:
    explicit YamlDocumentLines(const DocumentLines& document) : m_document(&document) {}

    // The scope of caret line `line` whose content starts at `column`, with the line's indent
    // and whether it is a list item; nothing when the lines above do not lead to the root.
    [[nodiscard]] std::optional<YamlMappingScope> scopeAt(int line, int column, int indent,
                                                          bool isListItem) const;

private:
    struct Resume {
        int line;
        int column;
    };

    [[nodiscard]] std::optional<Resume> parentKeyAbove(int start, int column,
                                                       std::vector<YamlStep>& path) const;
    [[nodiscard]] int leadingSpaces(int line) const;

    const DocumentLines* m_document;
};

// The schema node the path leads to from the root, or null.
[[nodiscard]] const YamlSchema* resolveYamlPath(const YamlSchema& root,
                                                const std::vector<YamlStep>& path);

} // namespace features::editor
