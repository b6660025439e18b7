#pragma once

#include <optional>
#include <string>

namespace editor {

// One entry of the code editor's completion list. A snippet replaces the label as the inserted
// text; "$0" in it marks where the caret goes.
struct CompletionSuggestion {
    std::string label;
    std::optional<std::string> detail;
    std::optional<std::string> snippet;

    bool operator==(const CompletionSuggestion&) const = default;
};

} // namespace editor
