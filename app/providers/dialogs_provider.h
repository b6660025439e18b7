#pragma once

#include "reactive/provider.h"

namespace presentation {
class Dialogs;
}

namespace providers {

// The run's dialogs, as the composition root overrides it; reading it in a container without
// that override throws reactive::SlotNotOverridden.
extern const reactive::Provider<presentation::Dialogs*> dialogsProvider;

} // namespace providers
