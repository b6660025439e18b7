#pragma once

#include "app/common/app_state.h"
#include "app/models/settings/config.h"

#include "reactive/container.h"

#include <vector>

namespace providers {

// The twenty runtime holders seeded from the start-up state, in start-up order.
[[nodiscard]] std::vector<reactive::Override> buildAppStateOverrides(const common::AppState& state);

// Everything the state container is created with at start-up: the runtime holders first, then
// the settings holders (buildConfigOverrides).
[[nodiscard]] std::vector<reactive::Override> buildStartupOverrides(const common::AppState& state,
                                                                    const models::Config& config,
                                                                    bool panelEnabled);

} // namespace providers
