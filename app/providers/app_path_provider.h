#pragma once

#include "reactive/provider.h"

namespace settings {
class AppPath;
} // namespace settings

namespace providers {

// The run's folders, as the composition root overrides it; reading it in a container without
// that override throws reactive::SlotNotOverridden.
extern const reactive::Provider<settings::AppPath*> appPathProvider;

} // namespace providers
