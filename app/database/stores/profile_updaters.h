#pragma once

#include "app/database/sql/connection.h"
#include "app/models/profile/profile.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace database {

// A change of one profile record, given as a pure function so that it can be applied to the
// list in memory and to the stored row alike.
using ProfileUpdater = std::function<models::Profile(const models::Profile&)>;
using ProfileUpdaters = std::map<std::int64_t, ProfileUpdater>;

// previous with each profile passed through its updater, if it has one.
[[nodiscard]] std::vector<models::Profile>
applyProfileUpdaters(const std::vector<models::Profile>& previous, const ProfileUpdaters& updaters);

// Writes what the updaters change: the profiles of previous that differ after the update, and
// stored profiles missing from previous that their updater changes. Answers the updated list.
// Runs inside the caller's transaction.
std::vector<models::Profile> writeProfileUpdates(Connection& connection,
                                                 const std::vector<models::Profile>& previous,
                                                 const ProfileUpdaters& updaters);

} // namespace database
