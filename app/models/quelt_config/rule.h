#pragma once

#include "app/models/quelt_config/rename_map.h"
#include "app/models/quelt_config/rule_action.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace models {

enum class RulePayloadError { Network, NumberRange, DscpRange };

// "RulePayloadError.network", ...
[[nodiscard]] std::string toString(RulePayloadError error);

// One routing rule: a condition and the policy that handles what matches it.
struct Rule {
    std::int64_t id = 0;
    // Absent for a global rule.
    std::optional<std::int64_t> profileId;
    RuleAction ruleAction = RuleAction::Domain;
    // Absent for MATCH and RULE-SET.
    std::optional<std::string> content;
    // Absent for SUB-RULE.
    std::optional<std::string> ruleTarget;
    std::optional<std::string> ruleProvider;
    std::optional<std::string> subRule;
    bool noResolve = false;
    bool src = false;
    std::optional<std::string> order;
    // A keyword this program does not know, kept as written so that a newer core's rule
    // survives a read and write; ruleAction is then Domain, whose line shape it shares.
    std::optional<std::string> unknownKeyword;

    // Never fails: an empty keyword gives a DOMAIN rule to DIRECT, missing pieces give absent
    // fields. The caller supplies the id (new rules take one from the id generator).
    [[nodiscard]] static Rule parse(std::string_view line, std::int64_t id);

    [[nodiscard]] std::string toLine() const;
    [[nodiscard]] std::optional<RulePayloadError> payloadError() const;
    [[nodiscard]] std::vector<std::string> referencedRuleSets() const;
    // Rule-set names in RULE-SET payloads and inside logic rules; targets never change.
    [[nodiscard]] Rule renameReferences(const RenameMap& names) const;

    // Written only: "id", "ruleAction", "content", "ruleTarget", "ruleProvider", "subRule",
    // "noResolve", "src", "order", then "unknownKeyword" only for a rule that has one.
    [[nodiscard]] records::Json toJson() const;

    static constexpr auto fields()
    {
        return records::fields(
            "Rule", records::field("id", &Rule::id), records::field("profileId", &Rule::profileId),
            records::field("ruleAction", &Rule::ruleAction),
            records::field("content", &Rule::content),
            records::field("ruleTarget", &Rule::ruleTarget),
            records::field("ruleProvider", &Rule::ruleProvider),
            records::field("subRule", &Rule::subRule),
            records::field("noResolve", &Rule::noResolve), records::field("src", &Rule::src),
            records::field("order", &Rule::order),
            records::field("unknownKeyword", &Rule::unknownKeyword));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Rule&, const Rule&) = default;
};

// The numbers and ranges of a port, uid or DSCP payload ("80/443,8000-9000"), flattened, or
// none when the payload does not read as such a list or a number exceeds maximum.
[[nodiscard]] std::optional<std::vector<std::uint64_t>>
parseNumberList(std::string_view payload, std::optional<std::uint64_t> maximum = std::nullopt);

// The target of the last MATCH line that has one.
[[nodiscard]] std::optional<std::string> lastMatchTarget(const std::vector<std::string>& lines);

// The "rules" value of a core configuration, each rule with an id from nextId; null gives no
// rules. Throws records::JsonTypeError when it is not a list of texts.
[[nodiscard]] std::vector<Rule> readRuleLines(const records::Json& rules,
                                              const std::function<std::int64_t()>& nextId);

// Where the rules editor starts a new rule: DOMAIN to DIRECT, id -1.
[[nodiscard]] Rule newRuleTemplate();

} // namespace models
