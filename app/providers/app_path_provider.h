#pragma once

#include "reactive/provider.h"

namespace common {
class AppPath;
}

namespace providers {

// The run's folders, as the composition root overrides it; reading it in a container without
// that override throws reactive::SlotNotOverridden.
extern const reactive::Provider<common::AppPath*> appPathProvider;

} // namespace providers
