#pragma once

#include "app/models/common/stored_item.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace profile_build {

// The message for a provider URL the editor must refuse, or none: only a trimmed http or
// https URL with a host is accepted.
[[nodiscard]] std::optional<std::string> validateProviderUrl(const l10n::AppLocalizations& messages,
                                                             std::string_view text);

struct ProviderReorder {
    // Every provider in its new place, each with its position as its order.
    std::vector<models::QueltProvider> ordered;
    // Only those whose order changed: the ones to write.
    std::vector<models::QueltProvider> changed;
};

// Moves the provider at from to to, where to counts after the removal. Indices outside the
// list fail with std::out_of_range.
[[nodiscard]] ProviderReorder reorderProviders(std::vector<models::QueltProvider> providers,
                                               std::size_t from, std::size_t to);

} // namespace profile_build
