#pragma once

#include "reactive/provider.h"

namespace network {
class HttpOverrides;
}

namespace providers {

// The run's connection rules, as the composition root overrides it, for the screens' own
// requests; reading it in a container without that override throws
// reactive::SlotNotOverridden.
extern const reactive::Provider<const network::HttpOverrides*> httpOverridesProvider;

} // namespace providers
