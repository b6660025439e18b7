/*
 * Keeps the values of one rule while it is edited, apart from any widget. The constructor fills
 * them from the rule being edited or from defaults, the setters change them singly, and submit
 * turns them back into a rule. One check, issue, decides validity: submit refuses on it, and
 * shownIssue repeats its answer once a submit has been refused.
 */
#include "app/features/form/rule_form.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/quelt_config/rule_target.h"
#include "app/profile_build/rule_lines.h"

#include <algorithm>

namespace features::form {

namespace {

constexpr std::string_view kMatch = "MATCH";

} // namespace

// The initialisers read m_editing because the parameter has already been moved from, so m_editing
// must stay the first member declared. An edited rule without content or target gives empty
// strings; a new one starts on the first entry of each list.
RuleForm::RuleForm(std::optional<models::Rule> editing)
    : m_editing(std::move(editing)),
      m_action(m_editing ? m_editing->ruleAction : selectableActions().front()),
      m_content(m_editing ? m_editing->content.value_or("") : std::string()),
      m_target(m_editing ? m_editing->ruleTarget.value_or("") : targetNames().front()),
      m_noResolve(m_editing && m_editing->noResolve), m_src(m_editing && m_editing->src)
{}

const std::vector<models::RuleAction>& RuleForm::selectableActions()
{
    static const std::vector<models::RuleAction> actions = [] {
        using models::RuleAction;
        std::vector<RuleAction> selectable;
        for (const auto& traits : models::kRuleActions) {
            const RuleAction action = traits.action;
            if (action != RuleAction::Match && action != RuleAction::RuleSet &&
                action != RuleAction::SubRule)
                selectable.push_back(action);
        }
        return selectable;
    }();
    return actions;
}

const std::vector<std::string>& RuleForm::targetNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> targets = models::ruleTargetNames();
        // Appended last, so the default target taken with front() is the first of
        // ruleTargetNames() whenever that list has entries.
        targets.emplace_back(kMatch);
        return targets;
    }();
    return names;
}

std::string RuleForm::targetLabel(const std::string& target, const l10n::AppLocalizations& messages)
{
    return target == kMatch ? messages.matchTarget() : target;
}

std::string RuleForm::title(const l10n::AppLocalizations& messages) const
{
    return isEditing() ? messages.editRule() : messages.addRule();
}

std::vector<std::string> RuleForm::targetOptions() const
{
    std::vector<std::string> options;
    // With a group "Proxy" as the current target, the options start with "Proxy" and the picker
    // can show its value. The extra entry follows m_target, so it is gone once a fixed name is
    // chosen.
    if (std::ranges::find(targetNames(), m_target) == targetNames().end())
        options.push_back(m_target);
    options.insert(options.end(), targetNames().begin(), targetNames().end());
    return options;
}

bool RuleForm::showsAdditionalParameters() const
{
    return models::traitsOf(m_action).supportsNoResolve;
}

// Overwrites just the five fields the form edits, so an edited rule keeps its id and anything else
// it carries.
models::Rule RuleForm::withValues(models::Rule rule) const
{
    rule.ruleAction = m_action;
    rule.content = m_content;
    rule.ruleTarget = m_target;
    rule.noResolve = m_noResolve;
    rule.src = m_src;
    return rule;
}

std::optional<models::RulePayloadError> RuleForm::payloadError() const
{
    // The rule line separates its fields with commas, so a number list typed with commas
    // would become a payload and a bogus target; the list reader alone would take them.
    const models::PayloadCheck check = models::traitsOf(m_action).check;
    const bool numbers = check == models::PayloadCheck::Ports ||
                         check == models::PayloadCheck::NumberList ||
                         check == models::PayloadCheck::Dscp;
    // For a Ports action "80,443" stops here, while "80/443" goes on to the probe.
    if (numbers && m_content.find(',') != std::string::npos)
        return models::RulePayloadError::NumberRange;
    // The payload check belongs to models::Rule, so a throwaway rule carries the action and
    // content to it.
    models::Rule probe;
    probe.ruleAction = m_action;
    probe.content = m_content;
    return probe.payloadError();
}

std::optional<RuleFormIssue> RuleForm::issue(const l10n::AppLocalizations& messages) const
{
    // Blank content would write a rule line the core refuses.
    if (models::trimmedView(m_content).empty())
        return RuleFormIssue{RuleField::Content, messages.emptyTip(messages.content())};
    if (const auto error = payloadError())
        return RuleFormIssue{RuleField::Content, profile_build::payloadErrorText(messages, *error)};
    if (m_target.empty())
        return RuleFormIssue{RuleField::Target, messages.splitStrategyNotEmpty()};
    return std::nullopt;
}

std::optional<RuleFormIssue> RuleForm::shownIssue(const l10n::AppLocalizations& messages) const
{
    if (!m_failedSubmit)
        return std::nullopt;
    return issue(messages);
}

std::optional<models::Rule> RuleForm::submit(const l10n::AppLocalizations& messages,
                                             const std::function<std::int64_t()>& nextId)
{
    if (issue(messages)) {
        // The flag is never cleared: after one refused submit, each later change is judged at
        // once.
        m_failedSubmit = true;
        return std::nullopt;
    }
    if (m_editing)
        return withValues(*m_editing);
    models::Rule rule;
    // An id is drawn only for a valid new rule; a refused submit or an edit uses none.
    rule.id = nextId();
    return withValues(std::move(rule));
}

} // namespace features::form
