#pragma once

#include "app/features/form/config_item.h"
#include "app/models/settings/network_props.h"

#include <string>

namespace features::settings_rows {

using NetworkFlag = bool models::NetworkProps::*;
using NetworkFlagTitle = std::string (l10n::AppLocalizations::*)() const;

// A switch over one flag of the network settings; a change replaces that one field in a copy.
[[nodiscard]] form::ConfigItemParts<bool> networkFlagParts(NetworkFlag flag,
                                                           NetworkFlagTitle title);

} // namespace features::settings_rows
