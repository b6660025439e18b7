#include "app/views/general/allow_lan_item.h"

#include "app/features/settings_rows/allow_lan_switch.h"
#include "app/providers/settings_holders.h"

#include "reactive/spawn.h"

namespace views::general {

AllowLanItem::AllowLanItem(reactive::Container& container)
    : ConfigToggleItem(
          container, {.selector = providers::patchQueltConfigProvider.select(
                          [](const models::PatchQueltConfig& config) { return config.allowLan; }),
                      .title = [](const l10n::AppLocalizations& words) { return words.allowLan(); },
                      .onChanged =
                          [](reactive::Container& state, const bool& allow) {
                              reactive::spawn(features::settings_rows::switchAllowLan(state, allow),
                                              "allow lan switch");
                          }})
{}

} // namespace views::general
