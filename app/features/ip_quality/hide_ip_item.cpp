#include "app/features/ip_quality/hide_ip_item.h"

#include "app/providers/settings_holders.h"

namespace features::ip_quality {

form::ConfigItemParts<bool> hideIpParts()
{
    using models::AppSettingProps;
    return {.selector = providers::appSettingProvider.select(
                [](const AppSettingProps& props) { return props.hideIp; }),
            .title = [](const l10n::AppLocalizations& words) { return words.hideIp(); },
            .onChanged =
                [](reactive::Container& state, const bool& value) {
                    state.notifier(providers::appSettingProvider)
                        ->update([value](AppSettingProps props) {
                            props.hideIp = value;
                            return props;
                        });
                }};
}

} // namespace features::ip_quality
