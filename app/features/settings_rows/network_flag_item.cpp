/*
 * Builds the parts of a switch from two member pointers, one to the flag and one to its title
 * message, so one function serves any bool field of the network settings.
 */
#include "app/features/settings_rows/network_flag_item.h"

#include "app/providers/settings_holders.h"

namespace features::settings_rows {

form::ConfigItemParts<bool> networkFlagParts(NetworkFlag flag, NetworkFlagTitle title)
{
    using models::NetworkProps;
    return {.selector = providers::networkSettingProvider.select(
                [flag](const NetworkProps& props) { return props.*flag; }),
            .title = [title](const l10n::AppLocalizations& words) { return (words.*title)(); },
            .onChanged =
                [flag](reactive::Container& state, const bool& value) {
                    // The flag is set in the props handed to the update, not in those the row last
                    // showed, so changes made to other fields meanwhile are kept.
                    state.notifier(providers::networkSettingProvider)
                        ->update([flag, value](NetworkProps props) {
                            props.*flag = value;
                            return props;
                        });
                }};
}

} // namespace features::settings_rows
