#include "app/features/form/custom_rule_check.h"

#include "app/l10n/app_localizations.h"
#include "app/profile_build/rule_lines.h"

namespace features::form {

std::optional<std::string> customRuleIssue(const l10n::AppLocalizations& messages,
                                           const models::Rule& rule)
{
    if (rule.ruleAction == models::RuleAction::SubRule && !rule.unknownKeyword)
        return messages.invalidSubRule(rule.subRule.value_or(""));
    return profile_build::validateRule(messages, rule);
}

} // namespace features::form
