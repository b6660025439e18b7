#pragma once

#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/settings/app_setting_props.h"

#include "toolkit/widgets/component.h"

#include <functional>
#include <string>

namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace features::settings_rows {

using SwitchTitle = std::string (l10n::AppLocalizations::*)() const;

// A switch over one flag of the application settings; a change stores a copy with only that
// field replaced.
[[nodiscard]] toolkit::ComponentPtr appSettingSwitch(reactive::Container& container,
                                                     bool models::AppSettingProps::*field,
                                                     SwitchTitle title);

// A switch over the core overlay: `isOn` reads the state from the overlay and `apply` puts a
// state into a copy of it.
[[nodiscard]] toolkit::ComponentPtr
overlaySwitch(reactive::Container& container,
              std::function<bool(const models::PatchQueltConfig&)> isOn,
              std::function<models::PatchQueltConfig(models::PatchQueltConfig, bool)> apply,
              SwitchTitle title);

} // namespace features::settings_rows
