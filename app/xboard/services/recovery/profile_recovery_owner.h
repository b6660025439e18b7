#pragma once

#include <string>

namespace xbpanel {

// Whose leftover write material a recovery marker names: the edition and the user id hash.
struct ProfileRecoveryOwner {
    std::string flavorId;
    std::string owner;

    bool operator==(const ProfileRecoveryOwner&) const = default;
};

} // namespace xbpanel
