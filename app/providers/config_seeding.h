#pragma once

#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/settings/config.h"

#include "reactive/container.h"

#include <vector>

namespace providers {

// What the state container is created with so that every settings holder starts from the
// loaded document: the panel flag first, then the eleven sections in document order, the core
// overlay after the panel-mode rule. The flag comes in the same list so that the overlay's seed
// and its later writes cannot follow different rules.
[[nodiscard]] std::vector<reactive::Override> buildConfigOverrides(const models::Config& config,
                                                                   bool panelEnabled);

// Replaces every section at once from a whole document (a restored backup), in the seeding
// order; the overlay is normalised first. The holders notify as after any change, so the
// document is saved as usual.
void applyConfig(reactive::Container& container, const models::Config& config,
                 const models::RandomIndex& random = models::secureRandomIndex);

} // namespace providers
