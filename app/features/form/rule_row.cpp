/*
 * Turns one rule into what its list row shows: a colour with an issue flag, a title, a payload, a
 * target and a tip. The functions keep no state and share one test for sub-rules, whose target
 * lives in subRule while other rules keep theirs in ruleTarget. The status is computed first,
 * because the tip is worded from the rule and that status together.
 */
#include "app/features/form/rule_row.h"

#include "app/features/form/rule_form.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/ascii_case.h"

#include <array>

namespace features::form {

namespace {

// An unknown keyword overrides ruleAction, so such a rule is judged by its ruleTarget even when
// its action reads SubRule.
bool isSubRule(const models::Rule& rule)
{
    return rule.ruleAction == models::RuleAction::SubRule && !rule.unknownKeyword;
}

std::optional<RuleColourRole> policyColour(const std::string& target, MatchTargetShown matchTarget)
{
    struct Policy {
        std::string_view name;
        RuleColourRole colour;
    };
    // The array size has to match the entries: a spare slot would have an empty name and so match
    // a rule without a target.
    static constexpr std::array<Policy, 7> kPolicies{{
        {"DIRECT", RuleColourRole::Success},
        {"COMPATIBLE", RuleColourRole::Success},
        {"REJECT", RuleColourRole::Warning},
        {"REJECT-DROP", RuleColourRole::Warning},
        {"PASS", RuleColourRole::Tertiary},
        {"PASS-RULE", RuleColourRole::Tertiary},
        {"GLOBAL", RuleColourRole::Tertiary},
    }};
    const std::string upper = models::upperAscii(target);
    // MATCH stays out of the table because it counts as known only with MatchTargetShown::Yes;
    // otherwise it falls through to nullopt.
    if (upper == "MATCH" && matchTarget == MatchTargetShown::Yes)
        return RuleColourRole::Tertiary;
    for (const Policy& policy : kPolicies) {
        if (policy.name == upper)
            return policy.colour;
    }
    return std::nullopt;
}

} // namespace

RuleRowStatus ruleRowStatus(const models::Rule& rule, MatchTargetShown matchTarget,
                            const RuleIssueCheck& issueCheck)
{
    // A message from the check beats the policy colour, so even a DIRECT target turns to Error.
    if (issueCheck) {
        if (auto message = issueCheck(rule))
            return {true, std::move(message), RuleColourRole::Error};
    }
    if (!isSubRule(rule)) {
        if (const auto colour = policyColour(rule.ruleTarget.value_or(""), matchTarget))
            return {false, std::nullopt, *colour};
    }
    if (issueCheck)
        return {false, std::nullopt, RuleColourRole::Tertiary};
    return {true, std::nullopt, RuleColourRole::Error};
}

std::string ruleRowTitle(const models::Rule& rule)
{
    if (rule.unknownKeyword)
        return *rule.unknownKeyword;
    return std::string(models::traitsOf(rule.ruleAction).keyword);
}

std::optional<std::string> ruleRowPayload(const models::Rule& rule)
{
    using models::RuleAction;
    std::optional<std::string> payload;
    if (rule.ruleAction == RuleAction::RuleSet)
        payload = rule.ruleProvider;
    else if (rule.ruleAction != RuleAction::Match)
        payload = rule.content;
    if (payload && payload->empty())
        return std::nullopt;
    return payload;
}

std::string ruleRowTarget(const models::Rule& rule, MatchTargetShown matchTarget,
                          const l10n::AppLocalizations& messages)
{
    if (isSubRule(rule))
        return rule.subRule.value_or("");
    const std::string target = rule.ruleTarget.value_or("");
    if (matchTarget == MatchTargetShown::Yes)
        return RuleForm::targetLabel(target, messages);
    return target;
}

std::string ruleRowTip(const models::Rule& rule, const RuleRowStatus& status,
                       const l10n::AppLocalizations& messages)
{
    // hasIssue is not consulted: for a rule without an issue this function would still return an
    // invalid-policy or invalid-sub-rule text, so ask for a tip only when the status has an issue.
    if (status.issueMessage)
        return *status.issueMessage;
    if (isSubRule(rule))
        return messages.invalidSubRule(rule.subRule.value_or(""));
    return messages.invalidPolicy(rule.ruleTarget.value_or(""));
}

} // namespace features::form
