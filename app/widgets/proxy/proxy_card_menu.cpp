#include "app/widgets/proxy/proxy_card_menu.h"

#include "app/l10n/app_localizations.h"
#include "app/models/core/group.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace widgets {
namespace {

// Outbounds the core has built in; copying one would shadow it with a proxy of the same name.
constexpr std::array<std::string_view, 7> kReservedNames{
    "DIRECT", "REJECT", "REJECT-DROP", "COMPATIBLE", "PASS", "PASS-RULE", "GLOBAL"};

} // namespace

bool isAutoSelected(models::GroupType type)
{
    return type == models::GroupType::URLTest || type == models::GroupType::Fallback;
}

bool isPreferredProxy(models::GroupType type, const std::string& proxyName,
                      const std::string& storedChoice)
{
    return isAutoSelected(type) && !proxyName.empty() && storedChoice == proxyName;
}

bool canAddToLocalProxies(const models::Proxy& proxy, bool customProfile)
{
    if (customProfile && !proxy.providerName)
        return false;
    if (std::ranges::find(kReservedNames, proxy.name) != kReservedNames.end())
        return false;
    return !models::findGroupTypeOfListing(proxy.type);
}

std::vector<ProxyCardMenuItem> proxyCardMenu(const ProxyCardMenuContext& context,
                                             const l10n::AppLocalizations& messages)
{
    std::vector<ProxyCardMenuItem> items;
    if (context.groupType == models::GroupType::Selector)
        items.push_back({ProxyCardAction::Select, messages.select(), context.isSelected});
    if (isAutoSelected(context.groupType))
        items.push_back({ProxyCardAction::Preferred, messages.preferred(), context.isPreferred});
    if (canAddToLocalProxies(context.proxy, context.customProfile))
        items.push_back({ProxyCardAction::AddToLocalProxies, messages.addToLocalProxies(), false});
    return items;
}

} // namespace widgets
