#pragma once

#include "reactive/provider.h"

namespace core {
class NativeLib;
}

namespace providers {

// The run's support library, as the composition root overrides it; reading it in a container
// without that override throws reactive::SlotNotOverridden.
extern const reactive::Provider<core::NativeLib*> nativeLibProvider;

} // namespace providers
