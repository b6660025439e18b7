#pragma once

#include "reactive/provider.h"

namespace providers {

// Whether the built-in panel configuration is enabled. The panel edition offers no direct mode,
// so the core overlay's holder reads this on every write. The shipped program enables it; the
// start-up seeding sets it before anything reads the settings.
inline const reactive::Provider<bool> panelEnabledProvider{[](reactive::Ref&) { return true; },
                                                           reactive::Lifetime::Kept};

} // namespace providers
