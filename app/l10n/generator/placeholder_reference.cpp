#include "app/l10n/generator/placeholder_reference.h"

#include <algorithm>

namespace l10n::generator {

namespace {

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::vector<PlaceholderReference> placeholderReferences(std::string_view text)
{
    std::vector<PlaceholderReference> references;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos)
            break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (!name.empty() && std::ranges::all_of(name, isNameCharacter))
            references.push_back({open, close - open + 1, name});
    }
    return references;
}

} // namespace l10n::generator
