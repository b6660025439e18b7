#include "app/database/stores/rules_dao.h"

#include "app/common/indexing.h"
#include "app/database/rows/companion.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/unreadable_rows.h"
#include "app/models/record/json_value.h"

#include <algorithm>

namespace database {

namespace {

constexpr const char* kOrderClause = " ORDER BY \"order\" ASC NULLS LAST";

// Logic rules are the only ones whose content can name a rule set. The pattern only narrows
// the rows: "%" and "_" in a name act as wildcards, so the exact check runs afterwards.
constexpr const char* kMentions =
    "rule_action IN ('AND', 'OR', 'NOT', 'SUB_RULE') AND content LIKE ?";

const std::string kInsertIntoRules = "INSERT INTO rules (id, profile_id, rule_action, content, "
                                     "rule_target, rule_provider, sub_rule, no_resolve, src, "
                                     "\"order\", unknown_keyword) ";
const std::string kUpsertRule =
    kInsertIntoRules +
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
    "profile_id = excluded.profile_id, rule_action = excluded.rule_action, "
    "content = excluded.content, rule_target = excluded.rule_target, "
    "rule_provider = excluded.rule_provider, sub_rule = excluded.sub_rule, "
    "no_resolve = excluded.no_resolve, src = excluded.src, \"order\" = excluded.\"order\", "
    "unknown_keyword = excluded.unknown_keyword";
// Bulk writes are the upsert split in two (see Connection::upsertEach), and neither returns
// the row: SQLite gathers returned rows in a temporary table per statement, which more than
// doubles the cost of a restore.
const std::string kInsertRuleUnlessTaken =
    kInsertIntoRules +
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON CONFLICT (id) DO NOTHING";
const std::string kUpdateTakenRule =
    "UPDATE rules SET profile_id = ?2, rule_action = ?3, content = ?4, rule_target = ?5, "
    "rule_provider = ?6, sub_rule = ?7, no_resolve = ?8, src = ?9, \"order\" = ?10, "
    "unknown_keyword = ?11 WHERE id = ?1";
const std::string kUpsertRuleReturningRowId = kUpsertRule + " RETURNING rowid";

SqlValue optionalValue(const std::optional<std::string>& text)
{
    if (text)
        return *text;
    return nullptr;
}

SqlValue optionalValue(const std::optional<std::int64_t>& number)
{
    if (number)
        return *number;
    return nullptr;
}

std::string mentionPattern(const std::string& name)
{
    return "%" + name + "%";
}

std::string jsonTexts(const std::set<std::string>& texts)
{
    records::Json array = records::Json::array();
    for (const std::string& text : texts)
        array.push_back(text);
    return array.dump();
}

ProfileNames foldPairs(const SqlRows& rows)
{
    ProfileNames result;
    for (const SqlRow& row : rows)
        result[row.integer("profile_id")].insert(row.text("target"));
    return result;
}

SqlParams ruleValues(const models::Rule& rule, std::optional<std::int64_t> profileId)
{
    return {rule.id,
            optionalValue(profileId ? profileId : rule.profileId),
            std::string(records::toWire(rule.ruleAction)),
            optionalValue(rule.content),
            optionalValue(rule.ruleTarget),
            optionalValue(rule.ruleProvider),
            optionalValue(rule.subRule),
            std::int64_t{rule.noResolve},
            std::int64_t{rule.src},
            optionalValue(rule.order),
            optionalValue(rule.unknownKeyword)};
}

// ruleValues bound where they live, under key instead of the rule's own, for bulk writes.
void bindRule(RowBinding& values, const models::Rule& rule,
              const std::optional<std::int64_t>& profileId, const std::string& key)
{
    values.integer(rule.id)
        .optionalInteger(profileId ? profileId : rule.profileId)
        .text(records::toWire(rule.ruleAction))
        .optionalText(rule.content)
        .optionalText(rule.ruleTarget)
        .optionalText(rule.ruleProvider)
        .optionalText(rule.subRule)
        .integer(rule.noResolve)
        .integer(rule.src)
        .text(key)
        .optionalText(rule.unknownKeyword);
}

std::vector<models::Rule> readRules(const RowStream& rows)
{
    std::vector<models::Rule> rules;
    rules.reserve(rows.expectedRows);
    RowReader<models::Rule> read;
    rows([&](const SteppedRow& row) {
        try {
            read.into(row, rules.emplace_back());
        } catch (const std::exception& error) {
            rules.pop_back();
            detail::reportUnreadableRow("rules", error);
        }
    });
    return rules;
}

Query<std::vector<models::Rule>> rulesWhere(std::string condition, SqlParams params,
                                            std::string orderBy = kOrderClause)
{
    return {"SELECT * FROM rules WHERE " + condition + orderBy,
            std::move(params),
            {},
            readRules,
            "SELECT count(*) FROM rules WHERE " + condition};
}

void readStoredRule(const SqlRow& row)
{
    static_cast<void>(rowToRule(row));
}

// The largest key of one list: the global rules when profileId is none.
std::optional<std::string> lastKey(Connection& connection, std::optional<std::int64_t> profileId)
{
    const SqlRows rows = connection.query("SELECT MAX(\"order\") FROM rules WHERE profile_id IS ?",
                                          {optionalValue(profileId)});
    if (rows.empty() || isNull(rows.front().at(0)))
        return std::nullopt;
    return std::get<std::string>(rows.front().at(0));
}

} // namespace

models::Rule rowToRule(const SqlRow& row)
{
    return readRow<models::Rule>(row);
}

models::Rule rowToRule(const SteppedRow& row)
{
    return readRow<models::Rule>(row);
}

Query<std::vector<models::Rule>> RulesDao::profileRulesQuery(std::optional<std::int64_t> profileId)
{
    if (!profileId)
        return rulesWhere("profile_id IS NULL", {});
    return rulesWhere("profile_id = ?", {*profileId});
}

Query<std::vector<models::Rule>> RulesDao::globalRules()
{
    return profileRulesQuery(std::nullopt);
}

Query<std::vector<models::Rule>> RulesDao::allRules()
{
    return {std::string("SELECT * FROM rules") + kOrderClause,
            {},
            {},
            readRules,
            "SELECT count(*) FROM rules"};
}

Query<std::vector<models::Rule>> RulesDao::rulesOfProfile(std::int64_t profileId)
{
    return profileRulesQuery(profileId);
}

Query<std::vector<std::int64_t>> RulesDao::disabledRuleIds(std::int64_t profileId)
{
    return {"SELECT rule_id FROM disabled_rules WHERE profile_id = ?",
            {profileId},
            [](const SqlRows& rows) {
                std::vector<std::int64_t> ids;
                ids.reserve(rows.size());
                for (const SqlRow& row : rows) {
                    try {
                        ids.push_back(row.integer("rule_id"));
                    } catch (const std::exception& error) {
                        detail::reportUnreadableRow("disabled_rules", error);
                    }
                }
                return ids;
            }};
}

Query<std::vector<models::Rule>> RulesDao::addedRules(std::int64_t profileId)
{
    return rulesWhere("(profile_id IS NULL OR profile_id = ?) AND id NOT IN "
                      "(SELECT rule_id FROM disabled_rules WHERE profile_id = ?)",
                      {profileId, profileId},
                      " ORDER BY (profile_id IS NULL) ASC, \"order\" ASC NULLS LAST");
}

Query<ProfileNames> RulesDao::profilesByTargets(const std::set<std::string>& targets)
{
    return {"SELECT DISTINCT profile_id, rule_target AS target FROM rules "
            "WHERE profile_id IS NOT NULL AND rule_target IN (SELECT value FROM json_each(?))",
            {jsonTexts(targets)},
            foldPairs};
}

Query<std::set<std::int64_t>> RulesDao::customProfilesUsingRuleSet(const std::string& name)
{
    return {std::string("SELECT DISTINCT rules.profile_id, rule_action, content, rule_provider "
                        "FROM rules INNER JOIN profiles ON profiles.id = rules.profile_id "
                        "WHERE profiles.type = 'custom' AND ((rule_action = 'RULE_SET' AND "
                        "rule_provider = ?) OR (") +
                kMentions + "))",
            {name, mentionPattern(name)},
            [name](const SqlRows& rows) {
                std::set<std::int64_t> ids;
                for (const SqlRow& row : rows) {
                    const auto action =
                        records::tryFromWire<models::RuleAction>(row.text("rule_action"));
                    if (!action)
                        continue;
                    models::Rule rule;
                    rule.ruleAction = *action;
                    rule.content = row.optionalText("content");
                    rule.ruleProvider = row.optionalText("rule_provider");
                    const auto names = rule.referencedRuleSets();
                    if (std::find(names.begin(), names.end(), name) != names.end())
                        ids.insert(row.integer("profile_id"));
                }
                return ids;
            }};
}

std::int64_t RulesDao::addRule(Connection& connection, const models::Rule& rule,
                               std::optional<std::int64_t> profileId)
{
    const SqlRows rows = connection.query(kUpsertRuleReturningRowId, ruleValues(rule, profileId));
    return std::get<std::int64_t>(rows.at(0).at(0));
}

int RulesDao::deleteRules(Connection& connection, const std::set<std::int64_t>& ids)
{
    const std::vector<SqlValue> keys(ids.begin(), ids.end());
    return connection.transaction(
        [&](Connection& c) { return deleteInChunks(c, rulesTable(), keys, "id"); });
}

int RulesDao::updateOrder(Connection& connection, std::int64_t id, const std::string& key)
{
    return connection.execute("UPDATE rules SET \"order\" = ? WHERE id = ?", {key, id});
}

void RulesDao::replaceProfileRules(Connection& connection, std::int64_t profileId,
                                   const std::vector<models::Rule>& rules)
{
    const auto keys = common::indexing.generateNKeys(static_cast<int>(rules.size()));
    connection.transaction([&](Connection& c) {
        reportUnreadableRowsDeleted(c, "rules", columnEquals("profile_id", profileId),
                                    readStoredRule);
        c.execute("DELETE FROM rules WHERE profile_id = ?", {profileId});
        c.upsertEach(kInsertRuleUnlessTaken, kUpdateTakenRule, rules.size(),
                     [&](RowBinding& values, std::size_t i) {
                         bindRule(values, rules[i], profileId, keys[i]);
                     });
    });
}

std::int64_t RulesDao::disableRule(Connection& connection, std::int64_t profileId,
                                   std::int64_t ruleId)
{
    return upsertRow(connection, Companion::of(models::DisabledRule{profileId, ruleId}));
}

int RulesDao::enableRule(Connection& connection, std::int64_t profileId, std::int64_t ruleId)
{
    return connection.execute("DELETE FROM disabled_rules WHERE profile_id = ? AND rule_id = ?",
                              {profileId, ruleId});
}

int RulesDao::renameTarget(Connection& connection, std::int64_t profileId,
                           const std::string& newName, const std::string& oldName)
{
    return connection.execute(
        "UPDATE rules SET rule_target = ? WHERE profile_id = ? AND rule_target = ?",
        {newName, profileId, oldName});
}

int RulesDao::renameRuleSet(Connection& connection, const std::set<std::int64_t>& profileIds,
                            const std::string& newName, const std::string& oldName)
{
    if (profileIds.empty())
        return 0;
    const Filter profiles =
        columnIn("profile_id", std::vector<std::int64_t>(profileIds.begin(), profileIds.end()));
    int changed = connection.execute("UPDATE rules SET rule_provider = ? WHERE " + profiles.sql +
                                         " AND rule_action = 'RULE_SET' AND rule_provider = ?",
                                     {newName, profiles.params.front(), oldName});
    const auto mentioning = rulesWhere(profiles.sql + " AND " + kMentions,
                                       {profiles.params.front(), mentionPattern(oldName)}, "")
                                .read(connection);
    const models::RenameMap names{{oldName, newName}};
    for (const models::Rule& rule : mentioning) {
        const auto sets = rule.referencedRuleSets();
        if (std::find(sets.begin(), sets.end(), oldName) == sets.end())
            continue;
        connection.execute("UPDATE rules SET content = ? WHERE id = ?",
                           {optionalValue(rule.renameReferences(names).content), rule.id});
        ++changed;
    }
    return changed;
}

void RulesDao::insertAllRows(Connection& connection, const std::vector<models::Rule>& rules,
                             const std::vector<models::DisabledRule>& disabledRules)
{
    // Merged rules go after the last key of their own list, so they never share a key with a
    // rule already there.
    std::map<std::optional<std::int64_t>, std::vector<const models::Rule*>> lists;
    for (const models::Rule& rule : rules)
        lists[rule.profileId].push_back(&rule);
    connection.transaction([&](Connection& c) {
        for (const auto& [profileId, members] : lists) {
            const auto keys = common::indexing.generateNKeysBetween(
                lastKey(c, profileId), std::nullopt, static_cast<int>(members.size()));
            c.upsertEach(kInsertRuleUnlessTaken, kUpdateTakenRule, members.size(),
                         [&](RowBinding& values, std::size_t i) {
                             bindRule(values, *members[i], std::nullopt, keys[i]);
                         });
        }
        std::vector<Companion> disabled;
        disabled.reserve(disabledRules.size());
        for (const models::DisabledRule& rule : disabledRules)
            disabled.push_back(Companion::of(rule));
        upsertRows(c, disabled);
    });
}

void RulesDao::replaceAllRows(Connection& connection, const std::vector<models::Rule>& rules,
                              const std::vector<models::DisabledRule>& disabledRules)
{
    connection.transaction([&](Connection& c) {
        reportUnreadableRowsDeleted(c, "rules", {}, readStoredRule);
        c.execute("DELETE FROM disabled_rules");
        c.execute("DELETE FROM rules");
        insertAllRows(c, rules, disabledRules);
    });
}

} // namespace database
