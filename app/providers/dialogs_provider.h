#pragma once

#include "reactive/provider.h"

namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}

namespace providers {

// The run's dialogs, as the composition root overrides it; reading it in a container without
// that override throws reactive::SlotNotOverridden.
extern const reactive::Provider<presentation::Dialogs*> dialogsProvider;

// How actions reach the dialogs: read once, never watched, since the dialogs do not change.
// A container whose override provides none is a set-up fault: std::logic_error.
[[nodiscard]] presentation::Dialogs& dialogsOf(reactive::Container& container);

} // namespace providers
