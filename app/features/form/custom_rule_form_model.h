#pragma once

#include "app/models/quelt_config/rule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

enum class CustomRuleRowKind { Type, RuleSet, Content, Target, NoResolve, MatchSourceIp, Delete };

struct CustomRuleRow {
    CustomRuleRowKind kind = CustomRuleRowKind::Type;
    std::string title;
    // The type's name, the chosen rule set or the content; empty for the other rows.
    std::string value;
    // The content field's hint and length limit.
    std::string hint;
    std::size_t maxLength = 0;
    // Why the value is marked invalid: the payload error's message for the content, the empty
    // text for a rule set the profile does not have.
    std::optional<std::string> issue;
    // Switches.
    bool on = false;
    bool enabled = true;
    // Drawn in the error colour.
    bool destructive = false;
    friend bool operator==(const CustomRuleRow&, const CustomRuleRow&) = default;
};

struct CustomRuleSection {
    std::string title;
    std::vector<CustomRuleRow> rows;
    friend bool operator==(const CustomRuleSection&, const CustomRuleSection&) = default;
};

// The custom profile's rule form as the rule stands: its title and the sections that have rows,
// top to bottom. A rule with the id -1 is being added.
struct CustomRuleFormModel {
    std::string title;
    std::vector<CustomRuleSection> sections;
    friend bool operator==(const CustomRuleFormModel&, const CustomRuleFormModel&) = default;
};

inline constexpr std::int64_t kNewRuleId = -1;
inline constexpr std::size_t kRuleContentLimit = 1024;

// ruleSetExists: whether the profile has a rule set named like the rule's.
[[nodiscard]] CustomRuleFormModel customRuleFormModel(const models::Rule& rule, bool ruleSetExists,
                                                      const l10n::AppLocalizations& messages);

} // namespace features::form
