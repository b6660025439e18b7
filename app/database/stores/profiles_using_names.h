#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/models/profile/profile.h"

#include <QCoroTask>

#include <set>
#include <string>
#include <vector>

namespace database {

// The custom profiles of profiles, in their order, that still refer to one of names through a
// group's members or default selection, a rule target, a dialer link, a DNS server's proxy or
// the NTP dialer proxy. A name that is also one of the profile's own group names does not count
// for that profile. Global rules, "use" lists and empty fallbacks are no references.
[[nodiscard]] std::vector<models::Profile>
customProfilesUsingNames(Connection& connection, const std::set<std::string>& names,
                         const std::vector<models::Profile>& profiles);

// The same, read on the database worker.
[[nodiscard]] QCoro::Task<std::vector<models::Profile>>
customProfilesUsingNames(Executor& executor, std::set<std::string> names,
                         std::vector<models::Profile> profiles);

// The names of the profile's groups among ids that something else in the profile still names:
// a member or default selection of a group not among ids, a rule target, a dialer link, a DNS
// server the overrides switch on, or the NTP dialer proxy.
[[nodiscard]] std::set<std::string> groupNamesInUse(Connection& connection, std::int64_t profileId,
                                                    const std::set<std::int64_t>& ids,
                                                    const models::ProfileOverrides& overrides);

// The same, read on the database worker.
[[nodiscard]] QCoro::Task<std::set<std::string>>
groupNamesInUse(Executor& executor, std::int64_t profileId, std::set<std::int64_t> ids,
                models::ProfileOverrides overrides);

} // namespace database
