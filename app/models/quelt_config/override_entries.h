#pragma once

#include "app/models/quelt_config/override_key.h"

namespace models {

// A section as its override entries: the keys switched on, and the section value of which only
// those keys take effect.
template <OverrideKey Key, typename Model>
struct OverrideEntries {
    OverrideKeySet<Key> keys;
    Model model;
    friend bool operator==(const OverrideEntries&, const OverrideEntries&) = default;
};

} // namespace models
