#pragma once

#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/settings/app_setting_props.h"
#include "app/views/profiles/custom/member_entries.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// What a member row reads: the name, or what a switch or a saved filter is called.
[[nodiscard]] std::string memberTitle(const l10n::AppLocalizations& messages,
                                      const MemberEntry& entry,
                                      const std::vector<models::Filter>& presets);

// What a member is, shown under its title: for a proxy the type of the group or local proxy of
// that name, or that it is a built-in strategy; none for a name nothing knows.
[[nodiscard]] std::optional<std::string>
memberChipLabel(const l10n::AppLocalizations& messages, const MemberEntry& entry,
                const std::vector<models::ProxyGroup>& groups,
                const std::map<std::string, std::string>& localProxyTypes);

} // namespace views::profiles
