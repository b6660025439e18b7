#pragma once

#include "app/models/core/proxy.h"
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
    models::Proxy proxy;
    // The group uses this proxy now.
    bool isSelected = false;
    // The user pinned this proxy in an automatic group.
    bool isPreferred = false;
    bool customProfile = false;
};

// Automatic groups (URL test, fallback) pick their proxy themselves; the user's choice there
// only pins a preferred one.
[[nodiscard]] bool isAutoSelected(models::GroupType type);

// Whether the user's stored choice pins this proxy: only automatic groups have pins.
[[nodiscard]] bool isPreferredProxy(models::GroupType type, const std::string& proxyName,
                                    const std::string& storedChoice);

// A proxy can be copied into the local proxies unless it is one already (a custom profile's
// own proxy has no provider), a built-in outbound, or a group that only resolves to others.
[[nodiscard]] bool canAddToLocalProxies(const models::Proxy& proxy, bool customProfile);

// A selector's member offers to be selected, an automatic group's to be preferred; both choose
// the proxy in the group. Load balancers and relays choose nothing, so their members offer
// neither.
[[nodiscard]] std::vector<ProxyCardMenuItem> proxyCardMenu(const ProxyCardMenuContext& context,
                                                           const l10n::AppLocalizations& messages);

} // namespace widgets
