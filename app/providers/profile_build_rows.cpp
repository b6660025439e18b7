/*
 * Reads from the database the rows that a profile's build needs, one query after another, and
 * wraps that read as a callable bound to one executor.
 */
#include "app/providers/profile_build_rows.h"

#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"

namespace providers {

QCoro::Task<ProfileBuildRows> readProfileBuildRows(database::Executor& db, std::int64_t profileId,
                                                   models::ProfileType type)
{
    ProfileBuildRows rows;
    // A custom profile fills proxyGroups and rules and leaves addedRules empty; any other type
    // fills addedRules alone.
    if (type == models::ProfileType::Custom) {
        rows.proxyGroups =
            co_await database::get(db, database::ProxyGroupsDao::byProfileId(profileId));
        rows.rules = co_await database::get(db, database::RulesDao::rulesOfProfile(profileId));
    } else {
        rows.addedRules = co_await database::get(db, database::RulesDao::addedRules(profileId));
    }
    co_return rows;
}

ProfileBuildRowsSource databaseProfileBuildRows(database::Executor& db)
{
    // The lambda is no coroutine itself: it passes its arguments on, so a running task does not
    // depend on the lambda staying alive.
    return [&db](std::int64_t profileId, models::ProfileType type) {
        return readProfileBuildRows(db, profileId, type);
    };
}

} // namespace providers
