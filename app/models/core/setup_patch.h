#pragma once

#include "app/models/quelt_config/patch_quelt_config.h"

namespace models {

// The overlay as a setup sees it: every field that reaches a running core through the update
// parameters or the core options is pinned to a fixed value, so that changing one of them
// changes the update but never asks for a new setup. The other fields are copied.
[[nodiscard]] PatchQueltConfig setupViewOf(const PatchQueltConfig& overlay);

// What a change of makes the configuration be built and set up again.
struct SetupPatch {
    bool appendSystemDns = false;
    bool bypassPrivateRoute = false;
    PatchQueltConfig patchConfig;
    friend bool operator==(const SetupPatch&, const SetupPatch&) = default;
};

} // namespace models
