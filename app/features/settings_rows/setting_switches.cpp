/*
 * Builds toggle rows that read one bool out of a settings provider and write it back through that
 * provider's notifier. A selector narrows the settings to the flag, the toggle shows it, and a
 * change hands the notifier a function from the stored settings to the new ones. No state is kept
 * here, so a write starts from the settings the notifier passes in, not from those seen when the
 * row was built.
 */
#include "app/features/settings_rows/setting_switches.h"

#include "app/features/form/config_toggle_item.h"
#include "app/providers/settings_holders.h"

namespace features::settings_rows {

toolkit::ComponentPtr appSettingSwitch(reactive::Container& container,
                                       bool models::AppSettingProps::*field, SwitchTitle title)
{
    using models::AppSettingProps;
    return std::make_shared<form::ConfigToggleItem>(
        container,
        form::ConfigItemParts<bool>{
            .selector = providers::appSettingProvider.select(
                [field](const AppSettingProps& props) { return props.*field; }),
            .title = [title](const l10n::AppLocalizations& words) { return (words.*title)(); },
            .onChanged =
                [field](reactive::Container& state, const bool& value) {
                    state.notifier(providers::appSettingProvider)
                        ->update([field, value](AppSettingProps props) {
                            // `props` is taken by value, so the assignment touches a copy; the
                            // other fields go back as they came.
                            props.*field = value;
                            return props;
                        });
                }});
}

toolkit::ComponentPtr
overlaySwitch(reactive::Container& container,
              std::function<bool(const models::PatchQueltConfig&)> isOn,
              std::function<models::PatchQueltConfig(models::PatchQueltConfig, bool)> apply,
              SwitchTitle title)
{
    using models::PatchQueltConfig;
    return std::make_shared<form::ConfigToggleItem>(
        container,
        form::ConfigItemParts<bool>{
            .selector = providers::patchQueltConfigProvider.select(
                [isOn = std::move(isOn)](const PatchQueltConfig& config) { return isOn(config); }),
            .title = [title](const l10n::AppLocalizations& words) { return (words.*title)(); },
            .onChanged =
                [apply = std::move(apply)](reactive::Container& state, const bool& value) {
                    // The inner function borrows `apply` from the running callback, so it must not
                    // be kept or called after this callback returns.
                    state.notifier(providers::patchQueltConfigProvider)
                        ->updatePatchQueltConfig([&apply, value](const PatchQueltConfig& stored) {
                            return apply(stored, value);
                        });
                }});
}

} // namespace features::settings_rows
