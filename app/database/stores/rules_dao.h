#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/models/profile/disabled_rule.h"
#include "app/models/quelt_config/rule.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace database {

using ProfileNames = std::map<std::int64_t, std::set<std::string>>;

// A rules row as the program's rule, field for field. An action name no RuleAction has throws,
// which leaves the row unreadable.
[[nodiscard]] models::Rule rowToRule(const SqlRow& row);
[[nodiscard]] models::Rule rowToRule(const SteppedRow& row);

// The rules and disabled_rules tables. Reads are queries (read once or watched); writes run on
// the database worker's connection, and the bulk ones inside one transaction. Within the
// global rules and within each profile's rules, rows sort by order key, keyless rows last;
// an unreadable row is left out with a warning.
class RulesDao final {
public:
    // The global rules when profileId is none, else that profile's rules.
    [[nodiscard]] static Query<std::vector<models::Rule>>
    profileRulesQuery(std::optional<std::int64_t> profileId);
    [[nodiscard]] static Query<std::vector<models::Rule>> globalRules();
    // Every rule, global and of every profile, in key order.
    [[nodiscard]] static Query<std::vector<models::Rule>> allRules();
    [[nodiscard]] static Query<std::vector<models::Rule>> rulesOfProfile(std::int64_t profileId);
    [[nodiscard]] static Query<std::vector<std::int64_t>> disabledRuleIds(std::int64_t profileId);
    // The profile's own rules, then the global rules it has not switched off.
    [[nodiscard]] static Query<std::vector<models::Rule>> addedRules(std::int64_t profileId);

    // Profile id to the given names its rules use as target; global rules never count.
    [[nodiscard]] static Query<ProfileNames>
    profilesByTargets(const std::set<std::string>& targets);
    // The custom profiles whose rules refer to the rule set, directly or inside logic rules.
    [[nodiscard]] static Query<std::set<std::int64_t>>
    customProfilesUsingRuleSet(const std::string& name);

    // Inserts the rule, or updates every column of the row with its id; answers the row id.
    // profileId, when given, replaces the rule's own.
    static std::int64_t addRule(Connection& connection, const models::Rule& rule,
                                std::optional<std::int64_t> profileId = std::nullopt);
    // Answers the number of DELETE statements run.
    static int deleteRules(Connection& connection, const std::set<std::int64_t>& ids);
    static int updateOrder(Connection& connection, std::int64_t id, const std::string& key);
    // The profile's rules become exactly rules, in list order, with fresh keys.
    static void replaceProfileRules(Connection& connection, std::int64_t profileId,
                                    const std::vector<models::Rule>& rules);
    static std::int64_t disableRule(Connection& connection, std::int64_t profileId,
                                    std::int64_t ruleId);
    static int enableRule(Connection& connection, std::int64_t profileId, std::int64_t ruleId);
    static int renameTarget(Connection& connection, std::int64_t profileId,
                            const std::string& newName, const std::string& oldName);
    // Renames the rule set in RULE-SET rules and inside logic rules of the given profiles;
    // answers the number of rules changed.
    static int renameRuleSet(Connection& connection, const std::set<std::int64_t>& profileIds,
                             const std::string& newName, const std::string& oldName);

    // Restore steps: each rule with a fresh key in list order and its own profile id, then the
    // disabled rules. The replace form first deletes every row of both tables.
    static void insertAllRows(Connection& connection, const std::vector<models::Rule>& rules,
                              const std::vector<models::DisabledRule>& disabledRules);
    static void replaceAllRows(Connection& connection, const std::vector<models::Rule>& rules,
                               const std::vector<models::DisabledRule>& disabledRules);
};

} // namespace database
