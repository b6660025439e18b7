/*
 * Upgrades a schema by walking one ordered list of steps and running those numbered above the
 * file's version. List order is execution order, and later steps count on what earlier ones left
 * behind. Steps use the current table definitions, so a table made by an early step already has
 * the columns that later steps would add, and those steps then change nothing.
 */
#include "app/database/migrations/upgrade_steps.h"

#include "app/database/migrations/schema_changes.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"

#include <functional>
#include <vector>

namespace database {

namespace {

struct Step {
    // Runs when the stored version is below this.
    std::int64_t before;
    std::function<void(Connection&)> run;
};

void makeCustomProxiesGlobal(Connection& c)
{
    const auto columns = columnNamesOf(c, "custom_proxies");
    if (!columns.contains("profile_id"))
        return;
    // Only rows with a null profile_id are to reach the rebuilt table, so those of a single
    // profile are deleted first.
    c.execute("DELETE FROM custom_proxies WHERE profile_id IS NOT NULL");
    // rebuildTable recreates every index it finds on the table, so one that must not return is
    // dropped beforehand.
    c.execute("DROP INDEX IF EXISTS idx_custom_proxies_profile_order");
    RebuildPlan plan;
    if (!columns.contains("empty_options"))
        plan.newColumns.insert("empty_options");
    rebuildTable(c, customProxiesTable(), plan);
}

const std::vector<Step>& steps()
{
    static const std::vector<Step> all{
        {2,
         [](Connection& c) {
             // The two rule calls prepare the columns and order keys that mergeRuleMappings reads
             // in the step for version 17.
             createTableIfMissing(c, iconRecordsTable());
             upgrade::splitRuleLines(c);
             upgrade::keyRuleMappings(c);
         }},
        {3, [](Connection& c) { addColumnIfMissing(c, profilesTable(), "match_target"); }},
        {4, [](Connection& c) { addColumnIfMissing(c, scriptsTable(), "url"); }},
        {5, [](Connection& c) { addColumnIfMissing(c, scriptsTable(), "order"); }},
        {6, [](Connection& c) { createTableIfMissing(c, queltProvidersTable()); }},
        {8, [](Connection& c) { rebuildTable(c, queltProvidersTable()); }},
        {10, [](Connection& c) { createTableIfMissing(c, customProxiesTable()); }},
        {17,
         [](Connection& c) {
             // The rename has to come before mergeRuleMappings, which queries extend_type and may
             // rebuild profiles. That rebuild copies columns by name and would lose the values of
             // overwrite_type.
             if (columnNamesOf(c, "profiles").contains("overwrite_type"))
                 renameColumn(c, "profiles", "overwrite_type", "extend_type");
             makeCustomProxiesGlobal(c);
             upgrade::mergeRuleMappings(c);
             createTableIfMissing(c, iconSetsTable());
             // Matters for a file that already had an older icon set table; one created just above
             // has the column.
             addColumnIfMissing(c, iconSetsTable(), "last_update_time");
             addColumnIfMissing(c, profilesTable(), "overrides");
         }},
        {18, upgrade::foldGroupOptions},
        {19, [](Connection& c) { addColumnIfMissing(c, profilesTable(), "age_secret_key"); }},
        {20, [](Connection& c) { addColumnIfMissing(c, customProxiesTable(), "empty_options"); }},
        {21, [](Connection& c) { createTableIfMissing(c, ipQualitiesTable()); }},
        {22, [](Connection& c) { createTableIfMissing(c, mitmModulesTable()); }},
        {23, [](Connection& c) { rebuildTable(c, mitmModulesTable()); }},
    };
    return all;
}

} // namespace

void upgradeSchema(Connection& connection, std::int64_t from)
{
    // A file at version 18 skips the step numbered 18, as 18 < 18 is false, and runs 19 to 23. A
    // file at version 7 starts with the step numbered 8.
    for (const Step& step : steps()) {
        if (from < step.before)
            step.run(connection);
    }
    // A table that no step made (a file that never had it) is made now, so the upgraded file
    // has every table the stores read.
    for (const TableDefinition* table : schemaTables())
        createTableIfMissing(connection, *table);
}

} // namespace database
