#pragma once

#include "app/models/quelt_config/profile_overrides.h"

namespace models {

// The overrides of a profile that sets none, and what a profile without any reads.
[[nodiscard]] inline const ProfileOverrides& defaultProfileOverrides()
{
    static const ProfileOverrides overrides;
    return overrides;
}

} // namespace models
