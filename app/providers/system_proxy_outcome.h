#pragma once

#include "app/providers/runtime_value.h"

#include "reactive/notifier.h"

#include <optional>

namespace providers {

// What the last system-proxy change did to the system. A switch that is on in the settings is
// only a wish: this says whether the system really routes through the program.
enum class SystemProxyOutcome {
    // The system was told to use the program's proxy and agreed.
    Applied,
    // Setting or clearing the system proxy failed; what the system uses now is unknown.
    Failed,
    // The system proxy is not the program's: cleared, or never set.
    Cleared,
};

// None until the first change was carried out.
class SystemProxyOutcomeState final : public RuntimeValue<std::optional<SystemProxyOutcome>> {};

inline const reactive::NotifierProvider<SystemProxyOutcomeState> systemProxyOutcomeProvider{
    reactive::Lifetime::Kept};

} // namespace providers
