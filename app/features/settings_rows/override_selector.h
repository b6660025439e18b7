#pragma once

#include "app/features/form/config_selector.h"
#include "app/providers/override_target.h"

#include <functional>
#include <utility>

namespace features::settings_rows {

// One value of a section where the target stores it, watched alone: a row over it rebuilds
// only when that value changes. A profile that does not exist reads the default overrides.
template <typename Section, typename T>
[[nodiscard]] form::ConfigSelector<T>
overrideSelector(const providers::OverrideTarget& target,
                 std::function<T(const providers::EntriesOfSection<Section>&)> select)
{
    if constexpr (providers::detail::InProfiles<Section>) {
        if (const auto* profile = std::get_if<providers::ProfileOverrideTarget>(&target)) {
            return providers::profileProvider(profile->profileId)
                .select([select](const std::optional<models::Profile>& found) {
                    return select(
                        Section::of(found ? found->overrides : models::defaultProfileOverrides()));
                });
        }
    }
    if constexpr (providers::detail::InPatch<Section>) {
        return providers::patchQueltConfigProvider.select(
            [select](const models::PatchQueltConfig& patch) { return select(Section::of(patch)); });
    } else {
        return providers::patchQueltConfigProvider.select(
            [select](const models::PatchQueltConfig&) {
                return select(providers::detail::defaultSection<Section>());
            });
    }
}

} // namespace features::settings_rows
