#pragma once

#include "app/models/quelt_config/proxy_group.h"

#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace widgets {

enum class ProxyCardAction { Select, Preferred, AddToLocalProxies };

struct ProxyCardMenuItem {
    ProxyCardAction action = ProxyCardAction::Select;
    std::string label;
    // Drawn with its mark: the check of the selected proxy, the pin of the preferred one.
    bool marked = false;
    friend bool operator==(const ProxyCardMenuItem&, const ProxyCardMenuItem&) = default;
};

// What a proxy card knows when its menu opens.
struct ProxyCardMenuContext {
    models::GroupType groupType = models::GroupType::Selector;
    std::string proxyName;
    // The proxy the user chose in the group, and the one the group uses now.
    std::string selectedProxy;
    std::string currentProxy;
    bool customProfile = false;
};

// A selector's member offers to be selected, an automatic group's (URL test, fallback) to be
// preferred; both choose the proxy in the group. Load balancers and relays choose nothing, so
// their members offer neither. A custom profile can also take the proxy into its own list.
[[nodiscard]] std::vector<ProxyCardMenuItem> proxyCardMenu(const ProxyCardMenuContext& context,
                                                           const l10n::AppLocalizations& messages);

} // namespace widgets
