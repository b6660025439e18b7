/*
 * Writes the lists of a MigrationData into the database in one transaction, either merged over the
 * existing rows or replacing them. The task overload runs the connection overload on the executor,
 * and importMigrationData goes through the task overload with three lists emptied. Inside the
 * transaction the mark comes first, then the deferral of foreign keys, the lists and the orphan
 * removal.
 */
#include "app/database/backup/restore_all.h"

#include "app/database/backup/restore_marks.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"

namespace database {

namespace {

// Looks at the nine lists but not at configMap, so a backup of settings alone counts as empty. A
// list added to MigrationData must be added here too, or data holding only that list would be
// skipped.
bool holdsNoRows(const models::MigrationData& data)
{
    return data.profiles.empty() && data.scripts.empty() && data.rules.empty() &&
           data.disabledRules.empty() && data.proxyGroups.empty() && data.queltProviders.empty() &&
           data.customProxies.empty() && data.proxyDialers.empty() && data.mitmModules.empty();
}

void merge(Connection& c, const models::MigrationData& data)
{
    ProfilesDao::insertAll(c, data.profiles);
    ScriptsDao::insertAllRows(c, data.scripts);
    RulesDao::insertAllRows(c, data.rules, data.disabledRules);
    ProxyGroupsDao::insertAllRows(c, data.proxyGroups);
    CustomProxiesDao::insertAllRows(c, data.customProxies);
    QueltProvidersDao::insertAllRows(c, data.queltProviders);
    ProxyDialersDao::insertAllRows(c, data.proxyDialers);
    MitmModulesDao::insertAllRows(c, data.mitmModules);
}

void override(Connection& c, const models::MigrationData& data)
{
    ProfilesDao::replaceAll(c, data.profiles);
    ScriptsDao::replaceAllRows(c, data.scripts);
    RulesDao::replaceAllRows(c, data.rules, data.disabledRules);
    ProxyGroupsDao::replaceAllRows(c, data.proxyGroups);
    CustomProxiesDao::replaceAllRows(c, data.customProxies);
    QueltProvidersDao::replaceAllRows(c, data.queltProviders);
    ProxyDialersDao::replaceAllRows(c, data.proxyDialers);
    MitmModulesDao::replaceAllRows(c, data.mitmModules);
}

// Rows whose profile, rule or custom proxy the restore did not bring.
void removeOrphans(Connection& c)
{
    // Rules go before disabled_rules, whose check reads the rules that remain: if profile 7 is
    // missing, its rule 12 is deleted here, and a disabled_rules row naming rule 12 then goes as
    // well. Rules with a null profile_id name no profile and stay.
    c.execute("DELETE FROM \"rules\" WHERE \"profile_id\" IS NOT NULL AND \"profile_id\" NOT IN "
              "(SELECT \"id\" FROM \"profiles\")");
    c.execute("DELETE FROM \"disabled_rules\" WHERE \"profile_id\" NOT IN (SELECT \"id\" FROM "
              "\"profiles\") OR \"rule_id\" NOT IN (SELECT \"id\" FROM \"rules\")");
    c.execute("DELETE FROM \"proxy_groups\" WHERE \"profile_id\" NOT IN (SELECT \"id\" FROM "
              "\"profiles\")");
    c.execute("DELETE FROM \"proxy_dialers\" WHERE \"profile_id\" NOT IN (SELECT \"id\" FROM "
              "\"profiles\") OR \"proxy_id\" NOT IN (SELECT \"id\" FROM \"custom_proxies\")");
}

} // namespace

void restoreAll(Connection& connection, const models::MigrationData& data, RestoreMode mode,
                const std::optional<std::string>& mark)
{
    if (holdsNoRows(data) && !mark)
        return;
    connection.transaction([&](Connection& c) {
        if (mark)
            writeRestoreMark(c, *mark);
        // Reached with a mark and no rows, where the mark commits alone. Override stops here too,
        // so data without a single row leaves the existing tables as they are instead of emptying
        // them.
        if (holdsNoRows(data))
            return;
        // Lists may name rows that come later in the batch; the commit checks them all.
        c.execute("PRAGMA defer_foreign_keys = ON");
        if (mode == RestoreMode::Override)
            override(c, data);
        else
            merge(c, data);
        // Has to run before the commit, whose deferred check would otherwise fail on a leftover
        // reference and undo the whole restore.
        removeOrphans(c);
    });
}

QCoro::Task<void> restoreAll(Executor& executor, models::MigrationData data, RestoreMode mode,
                             std::optional<std::string> mark)
{
    // Repeated here so that an empty restore without a mark gives the executor no work; one from
    // makeAppDatabase opens its file on the first work it gets.
    if (holdsNoRows(data) && !mark)
        co_return;
    auto task = executor.run([data = std::move(data), mode, mark](Connection& connection) {
        restoreAll(connection, data, mode, mark);
    });
    co_await std::move(task);
}

QCoro::Task<void> importMigrationData(Executor& executor, models::MigrationData data)
{
    // With Merge, the emptied lists write nothing, so existing proxies, dialers and modules stay,
    // except dialers that removeOrphans finds without their profile or proxy.
    data.customProxies.clear();
    data.proxyDialers.clear();
    data.mitmModules.clear();
    auto task = restoreAll(executor, std::move(data), RestoreMode::Merge);
    co_await std::move(task);
}

} // namespace database
