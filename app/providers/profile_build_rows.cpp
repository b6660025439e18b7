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
    // Named tasks rather than temporaries inside co_await, which GCC 12 mishandles.
    if (type == models::ProfileType::Custom) {
        auto groups = database::get(db, database::ProxyGroupsDao::byProfileId(profileId));
        rows.proxyGroups = co_await std::move(groups);
        auto rules = database::get(db, database::RulesDao::rulesOfProfile(profileId));
        rows.rules = co_await std::move(rules);
    } else {
        auto added = database::get(db, database::RulesDao::addedRules(profileId));
        rows.addedRules = co_await std::move(added);
    }
    co_return rows;
}

ProfileBuildRowsSource databaseProfileBuildRows(database::Executor& db)
{
    return [&db](std::int64_t profileId, models::ProfileType type) {
        return readProfileBuildRows(db, profileId, type);
    };
}

} // namespace providers
