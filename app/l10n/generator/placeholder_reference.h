#pragma once

#include <string_view>
#include <vector>

namespace l10n::generator {

// Where a text names a placeholder: a name of letters, digits and underscores in braces. Any
// other brace is plain text.
struct PlaceholderReference {
    std::size_t offset;
    std::size_t length;
    std::string_view name;
};

[[nodiscard]] std::vector<PlaceholderReference> placeholderReferences(std::string_view text);

} // namespace l10n::generator
