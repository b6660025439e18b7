#pragma once

#include "app/features/editor/completion_request.h"
#include "app/features/editor/completion_suggestion.h"

#include <optional>
#include <string_view>
#include <vector>

namespace features::editor {

inline constexpr std::size_t kMaxSuggestions = 60;

// How well a label matches what the user typed, higher is better, or nothing when it does not
// match: a prefix beats a word start, which beats a subsequence; shorter labels win within a
// kind, and a prefix typed in the label's own case gets a bonus. Case is ignored otherwise.
[[nodiscard]] std::optional<int> matchScore(std::string_view label, std::string_view prefix);

// Whether a word of the label starts at the index (in UTF-16 units): after "-", "_" or ".", or
// at an upper-case letter that follows a lower-case one.
[[nodiscard]] bool isWordBoundary(std::u16string_view label, std::size_t index);

// The suggestions that match the prefix, best first, at most kMaxSuggestions. The first
// suggestion of a label wins over later ones with the same label, and a plain suggestion equal
// to the prefix is dropped (it would complete nothing); equal scores keep the source order.
[[nodiscard]] std::vector<CompletionSuggestion>
rankSuggestions(std::string_view prefix, const std::vector<CompletionSuggestion>& suggestions);

// The typed prefix as the text to replace and the ranked suggestions; nothing for an empty
// prefix.
[[nodiscard]] std::optional<Completion>
complete(std::string_view prefix, const std::vector<CompletionSuggestion>& suggestions);

} // namespace features::editor
