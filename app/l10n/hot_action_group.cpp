#include "app/l10n/hot_action_group.h"

#include "app/l10n/app_localizations.h"

namespace l10n {

std::vector<HotActionGroup> hotActionGroups(const AppLocalizations& messages)
{
    using enum models::HotAction;
    return {
        {messages.general(), {View, Start, Exit}},
        {messages.outboundMode(), {Mode, RuleMode, GlobalMode, DirectMode}},
        {messages.network(), {Proxy, Tun, CopyEnv}},
        {messages.proxies(), {DelayTest, UpdateProfiles}},
    };
}

} // namespace l10n
