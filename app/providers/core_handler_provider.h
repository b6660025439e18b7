#pragma once

#include "reactive/provider.h"

namespace core {
class CoreHandlerInterface;
}

namespace providers {

// The one way the state layer reaches the core: the composition root overrides it with its core
// service, tests with a fake. Without an override reading it throws reactive::SlotNotOverridden.
extern const reactive::Provider<core::CoreHandlerInterface*> coreHandlerProvider;

// How screens reach the core: read once, never watched, since the handler does not change.
// A container whose override provides no handler is a set-up fault: std::logic_error.
[[nodiscard]] core::CoreHandlerInterface& coreHandlerOf(reactive::Container& container);

} // namespace providers
