#pragma once

#include "app/models/quelt_config/rule.h"

#include <functional>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The theme colour a rule row gives its target.
enum class RuleColourRole { Success, Warning, Tertiary, Error };

enum class MatchTargetShown { No, Yes };

using RuleIssueCheck = std::function<std::optional<std::string>(const models::Rule&)>;

// What a rule row shows of a rule besides its texts: whether it has an issue (a tip button),
// the issue's message when the check gave one, and the target's colour.
struct RuleRowStatus {
    bool hasIssue = false;
    std::optional<std::string> issueMessage;
    RuleColourRole colour = RuleColourRole::Tertiary;

    friend bool operator==(const RuleRowStatus&, const RuleRowStatus&) = default;
};

// The issue check decides first. Otherwise a known policy colours the target: DIRECT and
// COMPATIBLE succeed, REJECT and REJECT-DROP warn, PASS, PASS-RULE, GLOBAL (and MATCH where
// it stands for the final rule's target) are tertiary. Any other target, and every sub-rule,
// is an issue in the error colour when nothing checked it, and tertiary when the check let
// it pass.
[[nodiscard]] RuleRowStatus ruleRowStatus(const models::Rule& rule, MatchTargetShown matchTarget,
                                          const RuleIssueCheck& issueCheck);

// The row's title: the type's keyword as rule lines write it ("DOMAIN-SUFFIX"), or the keyword
// of a type this program does not know.
[[nodiscard]] std::string ruleRowTitle(const models::Rule& rule);
// The payload under the title: the rule provider for RULE-SET, nothing for MATCH, else the
// content; none when empty.
[[nodiscard]] std::optional<std::string> ruleRowPayload(const models::Rule& rule);
// The target at the row's end: the sub-rule of a SUB-RULE; "MATCH" as the match-target
// message where it stands for the final rule's target.
[[nodiscard]] std::string ruleRowTarget(const models::Rule& rule, MatchTargetShown matchTarget,
                                        const l10n::AppLocalizations& messages);
// The tip button's message: the issue's own, else why the sub-rule or the policy is invalid.
[[nodiscard]] std::string ruleRowTip(const models::Rule& rule, const RuleRowStatus& status,
                                     const l10n::AppLocalizations& messages);

} // namespace features::form
