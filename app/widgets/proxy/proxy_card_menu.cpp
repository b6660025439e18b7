#include "app/widgets/proxy/proxy_card_menu.h"

#include "app/l10n/app_localizations.h"

namespace widgets {

std::vector<ProxyCardMenuItem> proxyCardMenu(const ProxyCardMenuContext& context,
                                             const l10n::AppLocalizations& messages)
{
    std::vector<ProxyCardMenuItem> items;
    switch (context.groupType) {
    case models::GroupType::Selector:
        items.push_back({ProxyCardAction::Select, messages.select(),
                         context.proxyName == context.selectedProxy});
        break;
    case models::GroupType::URLTest:
    case models::GroupType::Fallback:
        items.push_back({ProxyCardAction::Preferred, messages.preferred(),
                         context.proxyName == context.currentProxy});
        break;
    case models::GroupType::LoadBalance:
    case models::GroupType::Relay:
        break;
    }
    if (context.customProfile)
        items.push_back({ProxyCardAction::AddToLocalProxies, messages.addToLocalProxies(), false});
    return items;
}

} // namespace widgets
