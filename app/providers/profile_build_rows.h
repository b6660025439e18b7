#pragma once

#include "app/enum/profile_enums.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <vector>

namespace database {
class Executor;
}

namespace providers {

// The parts of a profile's build input that the database keeps.
struct ProfileBuildRows {
    // A custom profile's groups and rules, which replace the configuration's own.
    std::vector<models::ProxyGroup> proxyGroups;
    std::vector<models::Rule> rules;
    // Rules placed in front of another profile's own: its added rules, then the global rules it
    // has not switched off.
    std::vector<models::Rule> addedRules;

    friend bool operator==(const ProfileBuildRows&, const ProfileBuildRows&) = default;
};

// Where the setup action takes the rows from; tests give it rows of their own.
using ProfileBuildRowsSource =
    std::function<QCoro::Task<ProfileBuildRows>(std::int64_t profileId, models::ProfileType type)>;

[[nodiscard]] QCoro::Task<ProfileBuildRows>
readProfileBuildRows(database::Executor& db, std::int64_t profileId, models::ProfileType type);

// readProfileBuildRows over db, which must outlive the source.
[[nodiscard]] ProfileBuildRowsSource databaseProfileBuildRows(database::Executor& db);

} // namespace providers
