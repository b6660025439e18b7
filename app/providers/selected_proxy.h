#pragma once

#include "app/enum/app_state_enums.h"
#include "app/models/core/groups_state.h"

#include "reactive/provider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// What a proxy or group name stands for now, and its latency and test phase.
namespace providers {

// A proxy or group name with the test URL a card passes, none for the default.
using ProxyAndTestUrl = std::pair<std::string, std::optional<std::string>>;

// Follows the groups' selections from the name down to the proxy used.
extern const reactive::ProviderFamily<models::SelectedProxyState, std::string>
    realSelectedProxyStateProvider;
// The member the user picked in the group, if any.
extern const reactive::ProviderFamily<std::optional<std::string>, std::string> proxyNameProvider;
// The member the group uses now; none when no group has the name.
extern const reactive::ProviderFamily<std::optional<std::string>, std::string>
    selectedProxyNameProvider;
// The latency stored for the proxy the name leads to, under the innermost group's test URL
// that has one, else under the given or default URL: where the delay tests store it.
extern const reactive::ProviderFamily<std::optional<std::int64_t>, ProxyAndTestUrl> delayProvider;
extern const reactive::ProviderFamily<std::optional<models::DelayTestPhase>, ProxyAndTestUrl>
    delayTestPhaseProvider;

} // namespace providers
