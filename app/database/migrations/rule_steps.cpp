/*
 * Upgrades the stored rules in three stages that build on each other. Rule lines are split into
 * columns, mapping rows get text order keys, and the mapping table is then dissolved into rules
 * and disabled_rules. The merge comes last because it reads the split columns and copies the order
 * keys unchanged. It loads the old rules and mappings into memory, since it drops their tables
 * before it writes the rows back.
 */
#include "app/database/migrations/schema_changes.h"
#include "app/database/migrations/upgrade_steps.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"

#include "app/common/indexing.h"
#include "app/models/quelt_config/rule.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace database::upgrade {

namespace {

SqlValue optionalText(const std::optional<std::string>& text)
{
    return text ? SqlValue(*text) : SqlValue(nullptr);
}

struct Placement {
    std::int64_t ruleId = 0;
    SqlValue profileId;
    SqlValue order;
};

std::set<std::int64_t> idsOf(Connection& c, const std::string& sql)
{
    std::set<std::int64_t> ids;
    for (const SqlRow& row : c.query(sql))
        ids.insert(row.integer("id"));
    return ids;
}

} // namespace

// One rule line per row becomes one column per part of the rule.
void splitRuleLines(Connection& c)
{
    // The value column is dropped at the end, so its presence marks a table that is not yet split.
    // A missing table has no column names and returns here too.
    if (!columnNamesOf(c, "rules").contains("value"))
        return;
    // SQLite adds a NOT NULL column to an existing table only with a default that is not null; the
    // updates below replace these placeholders.
    for (const char* column :
         {"rule_action TEXT NOT NULL DEFAULT ''", "content TEXT", "rule_target TEXT",
          "rule_provider TEXT", "sub_rule TEXT", "no_resolve INTEGER NOT NULL DEFAULT 0",
          "src INTEGER NOT NULL DEFAULT 0"})
        c.execute(std::string("ALTER TABLE rules ADD COLUMN ") + column);
    for (const SqlRow& row : c.query("SELECT id, value FROM rules")) {
        const std::int64_t id = row.integer("id");
        // A null line is parsed as empty text, so each row still gets a rule action.
        const models::Rule rule = models::Rule::parse(row.optionalText("value").value_or(""), id);
        c.execute("UPDATE rules SET rule_action = ?, content = ?, rule_target = ?, "
                  "rule_provider = ?, sub_rule = ?, no_resolve = ?, src = ? WHERE id = ?",
                  {std::string(models::traitsOf(rule.ruleAction).name), optionalText(rule.content),
                   optionalText(rule.ruleTarget), optionalText(rule.ruleProvider),
                   optionalText(rule.subRule), std::int64_t(rule.noResolve ? 1 : 0),
                   std::int64_t(rule.src ? 1 : 0), id});
    }
    c.execute("ALTER TABLE rules DROP COLUMN value");
}

// One run of order keys over every mapping of every profile.
void keyRuleMappings(Connection& c)
{
    if (!tableExists(c, "profile_rule_mapping"))
        return;
    // SQLite sorts null scenes first. Within a scene the highest old order leads: rows with orders
    // 0, 1 and 2 come out as 2, 1, 0, and the row with 2 gets keys[0]. The id settles ties, so the
    // result does not depend on how the rows are stored.
    const SqlRows rows =
        c.query("SELECT id FROM profile_rule_mapping ORDER BY scene ASC, \"order\" DESC, id DESC");
    if (rows.empty())
        return;
    const std::vector<std::string> keys =
        common::indexing.generateNKeys(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        c.execute("UPDATE profile_rule_mapping SET \"order\" = ? WHERE id = ?",
                  {keys[i], rows[i].integer("id")});
}

// Profiles get their type; rules move from the mapping table into rules (global or of one
// profile) and disabled_rules.
void mergeRuleMappings(Connection& c)
{
    const auto profileColumns = columnNamesOf(c, "profiles");
    if (!profileColumns.contains("type")) {
        RebuildPlan plan;
        // The type is derived from the address: a profile with an empty url becomes 'file', one
        // with any text there 'url'.
        plan.expressions["type"] = "CASE WHEN url = '' THEN 'file' ELSE 'url' END";
        for (const ColumnDefinition& column : profilesTable().columns) {
            if (column.name != "type" && !profileColumns.contains(column.name))
                plan.newColumns.insert(column.name);
        }
        rebuildTable(c, profilesTable(), plan);
    }

    // Read before the update below, which overwrites the very values this query selects by. The
    // ids are needed later to leave out the rules added to these profiles and to disable the
    // global ones for them.
    const std::set<std::int64_t> reset =
        idsOf(c, "SELECT id FROM profiles WHERE extend_type NOT IN ('standard', 'script')");
    c.execute("UPDATE profiles SET extend_type = 'standard', match_target = NULL WHERE "
              "extend_type NOT IN ('standard', 'script')");

    // The profile changes above apply to a file without mappings as well. Everything below depends
    // on the mapping table, and returning here also keeps the rules table from being dropped.
    if (!tableExists(c, "profile_rule_mapping"))
        return;
    const std::set<std::int64_t> existing = idsOf(c, "SELECT id FROM profiles");
    const SqlRows oldRules =
        tableExists(c, "rules")
            ? c.query("SELECT id, rule_action, content, rule_target, rule_provider, sub_rule, "
                      "no_resolve, src FROM rules")
            : SqlRows{};
    // The first sort term is 0 for a global mapping and 1 for one of a profile, which puts the
    // global ones in front.
    const SqlRows mappings = c.query("SELECT profile_id, rule_id, scene, \"order\" FROM "
                                     "profile_rule_mapping ORDER BY profile_id IS NOT NULL, "
                                     "\"order\"");

    // The first placement of a rule wins; global mappings come first.
    std::vector<Placement> placements;
    // Maps a rule id to its index in placements; an index stays valid while the vector grows.
    std::map<std::int64_t, std::size_t> placed;
    std::vector<std::pair<std::int64_t, std::int64_t>> disabled;
    // Keeps each pair once, since a profile in reset may already have disabled a global rule
    // through its own mapping.
    const auto disable = [&](std::int64_t profileId, std::int64_t ruleId) {
        const std::pair pair(profileId, ruleId);
        if (std::find(disabled.begin(), disabled.end(), pair) == disabled.end())
            disabled.push_back(pair);
    };
    const auto place = [&](std::int64_t ruleId, SqlValue profileId, SqlValue order) {
        if (placed.contains(ruleId))
            return;
        placed[ruleId] = placements.size();
        placements.push_back({ruleId, std::move(profileId), std::move(order)});
    };
    // A mapping with neither profile nor scene makes the rule global, "added" gives it to the
    // profile, and "disabled" records a pair; other combinations are passed over. If rule 3 is
    // mapped globally and also added to profile 7, the global mapping is met first and the second
    // placement is ignored.
    for (const SqlRow& mapping : mappings) {
        const auto profileId = mapping.optionalInteger("profile_id");
        const auto ruleId = mapping.optionalInteger("rule_id");
        const auto scene = mapping.optionalText("scene");
        // Mappings without a rule, or of a profile that no longer exists, are skipped, so no row
        // written below names a missing profile.
        if (!ruleId || (profileId && !existing.contains(*profileId)))
            continue;
        if (!profileId && !scene)
            place(*ruleId, nullptr, mapping.at(3));
        else if (profileId && scene == "added" && !reset.contains(*profileId))
            place(*ruleId, *profileId, mapping.at(3));
        else if (profileId && scene == "disabled")
            disable(*profileId, *ruleId);
    }
    // Profiles that lost their old extend type must not gain the global rules.
    for (const Placement& placement : placements) {
        if (!isNull(placement.profileId))
            continue;
        for (std::int64_t profileId : reset)
            disable(profileId, placement.ruleId);
    }

    // This must stay below the reads of the old rules and mappings. The proxy_groups table comes
    // back empty and in its current form, so foldGroupOptions later finds the definition column
    // and returns.
    for (const char* table : {"proxy_groups", "proxy_dialers", "rules", "profile_rule_mapping"})
        c.execute(std::string("DROP TABLE IF EXISTS ") + table);
    for (const TableDefinition* table :
         {&proxyDialersTable(), &proxyGroupsTable(), &disabledRulesTable(), &rulesTable()})
        c.execute(table->createStatement());
    // Dropping a table also drops its indexes, so they have to be created again.
    for (const char* index :
         {"idx_rule_target", "idx_rules_profile_order", "idx_proxy_groups_profile_order"})
        c.execute(schemaIndex(index).statement);

    std::set<std::int64_t> inserted;
    for (const SqlRow& rule : oldRules) {
        const std::int64_t id = rule.integer("id");
        // A rule that no mapping placed has neither an owner nor an order key and is not carried
        // over.
        auto at = placed.find(id);
        if (at == placed.end())
            continue;
        const Placement& placement = placements[at->second];
        // The values are taken by position from the query that filled oldRules: at(1) is
        // rule_action and at(7) is src. A change to that column list must be matched here.
        c.execute("INSERT INTO rules (id, profile_id, rule_action, content, rule_target, "
                  "rule_provider, sub_rule, no_resolve, src, \"order\") VALUES (?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?)",
                  {id, placement.profileId, rule.at(1), rule.at(2), rule.at(3), rule.at(4),
                   rule.at(5), rule.at(6), rule.at(7), placement.order});
        inserted.insert(id);
    }
    // A disabled mapping can name a rule that was never placed; only rules that were inserted may
    // be referenced.
    for (const auto& [profileId, ruleId] : disabled) {
        if (inserted.contains(ruleId))
            c.execute("INSERT INTO disabled_rules (profile_id, rule_id) VALUES (?, ?)",
                      {profileId, ruleId});
    }
}

} // namespace database::upgrade
