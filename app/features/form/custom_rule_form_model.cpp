#include "app/features/form/custom_rule_form_model.h"

#include "app/l10n/app_localizations.h"
#include "app/profile_build/rule_lines.h"

namespace features::form {
namespace {

using models::RuleAction;

CustomRuleRow row(CustomRuleRowKind kind, std::string title)
{
    CustomRuleRow made;
    made.kind = kind;
    made.title = std::move(title);
    return made;
}

CustomRuleRow payloadRow(const models::Rule& rule, bool ruleSetExists,
                         const l10n::AppLocalizations& messages)
{
    if (rule.ruleAction == RuleAction::RuleSet) {
        CustomRuleRow ruleSet = row(CustomRuleRowKind::RuleSet, messages.ruleSet());
        ruleSet.value = rule.ruleProvider.value_or("");
        if (!ruleSetExists)
            ruleSet.issue = "";
        return ruleSet;
    }
    CustomRuleRow content = row(CustomRuleRowKind::Content, messages.content());
    content.value = rule.content.value_or("");
    content.hint = messages.inputRuleContent();
    content.maxLength = kRuleContentLimit;
    if (const auto error = rule.payloadError())
        content.issue = profile_build::payloadErrorText(messages, *error);
    return content;
}

CustomRuleSection basicInfo(const models::Rule& rule, bool ruleSetExists,
                            const l10n::AppLocalizations& messages)
{
    CustomRuleSection section{messages.basicInfo(), {}};
    CustomRuleRow type = row(CustomRuleRowKind::Type, messages.proxyType());
    type.value = std::string(models::traitsOf(rule.ruleAction).keyword);
    section.rows.push_back(std::move(type));
    if (rule.ruleAction != RuleAction::Match)
        section.rows.push_back(payloadRow(rule, ruleSetExists, messages));
    CustomRuleRow target = row(CustomRuleRowKind::Target, "");
    target.value = rule.ruleTarget.value_or("");
    section.rows.push_back(std::move(target));
    return section;
}

// A source-IP match never resolves, so the switch shows on and cannot be changed meanwhile.
CustomRuleSection additionalParameters(const models::Rule& rule,
                                       const l10n::AppLocalizations& messages)
{
    CustomRuleSection section{messages.additionalParameters(), {}};
    if (!models::traitsOf(rule.ruleAction).supportsNoResolve)
        return section;
    CustomRuleRow noResolve = row(CustomRuleRowKind::NoResolve, messages.noResolveHostname());
    noResolve.on = rule.noResolve || rule.src;
    noResolve.enabled = !rule.src;
    CustomRuleRow src = row(CustomRuleRowKind::MatchSourceIp, messages.matchSourceIp());
    src.on = rule.src;
    section.rows = {std::move(noResolve), std::move(src)};
    return section;
}

CustomRuleSection actions(const models::Rule& rule, const l10n::AppLocalizations& messages)
{
    CustomRuleSection section{messages.action(), {}};
    if (rule.id != kNewRuleId) {
        CustomRuleRow remove = row(CustomRuleRowKind::Delete, messages.delete_());
        remove.destructive = true;
        section.rows.push_back(std::move(remove));
    }
    return section;
}

} // namespace

CustomRuleFormModel customRuleFormModel(const models::Rule& rule, bool ruleSetExists,
                                        const l10n::AppLocalizations& messages)
{
    CustomRuleFormModel model;
    model.title = rule.id == kNewRuleId ? messages.addRule() : messages.editRule();
    for (CustomRuleSection section :
         {basicInfo(rule, ruleSetExists, messages), additionalParameters(rule, messages),
          actions(rule, messages)}) {
        if (!section.rows.empty())
            model.sections.push_back(std::move(section));
    }
    return model;
}

} // namespace features::form
