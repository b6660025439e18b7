#pragma once

#include "app/common/process_constants.h"

#include "reactive/provider.h"

namespace providers {

// Switches fixed when the program is built; nothing changes them while it runs.
//
// Safe mode keeps TUN, the listeners, hot keys and the network name off.
inline constexpr bool kSafeMode = false;

inline const reactive::Provider<bool> safeModeProvider{[](reactive::Ref&) { return kSafeMode; },
                                                       reactive::Lifetime::Kept};

// HTTPS interception: while it is off, the capture holders ask the core nothing.
inline const reactive::Provider<bool> mitmFeatureProvider{
    [](reactive::Ref&) { return common::mitmFeature; }, reactive::Lifetime::Kept};

} // namespace providers
