#pragma once

#include "app/models/profile/profile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace models {

// The profile list with the id of the current profile, which need not be in it.
struct ProfilesState {
    std::vector<Profile> profiles;
    std::optional<std::int64_t> currentProfileId;

    friend bool operator==(const ProfilesState&, const ProfilesState&) = default;
};

} // namespace models
