#pragma once

#include "reactive/provider.h"

namespace providers {

// Switches fixed when the program is built; nothing changes them while it runs.
//
// Safe mode keeps TUN, the listeners, hot keys and the network name off.
inline constexpr bool kSafeMode = false;

inline const reactive::Provider<bool> safeModeProvider{[](reactive::Ref&) { return kSafeMode; },
                                                       reactive::Lifetime::Kept};

} // namespace providers
