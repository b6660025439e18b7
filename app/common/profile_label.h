#pragma once

#include "app/models/profile/profile.h"

#include <vector>

namespace common {

// The profile with a label no other profile of the list (one with another id) has exactly,
// falling back to its host or id when the label is blank.
[[nodiscard]] models::Profile withUniqueLabel(const std::vector<models::Profile>& profiles,
                                              const models::Profile& profile);

} // namespace common
