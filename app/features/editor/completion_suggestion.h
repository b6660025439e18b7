#pragma once

#include <optional>
#include <string>
#include <vector>

namespace features::editor {

// One entry of the code editor's completion list. A snippet replaces the label as the inserted
// text; "$0" in it marks where the caret goes.
struct CompletionSuggestion {
    std::string label;
    std::optional<std::string> detail;
    std::optional<std::string> snippet;

    bool operator==(const CompletionSuggestion&) const = default;
};

// One suggestion per label, without detail or snippet.
[[nodiscard]] inline std::vector<CompletionSuggestion>
plainSuggestions(const std::vector<std::string>& labels)
{
    std::vector<CompletionSuggestion> suggestions;
    suggestions.reserve(labels.size());
    for (const std::string& label : labels)
        suggestions.push_back({label, std::nullopt, std::nullopt});
    return suggestions;
}

} // namespace features::editor
