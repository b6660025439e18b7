#pragma once

#include "app/features/form/field_issue.h"
#include "app/models/quelt_config/rule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

enum class RuleField { Content, Target };

using RuleFormIssue = FieldIssue<RuleField>;

// The form that adds or edits one global added rule. Checks on submit and, once a submit
// failed, on every change.
class RuleForm final {
public:
    // editing: the rule being edited, none when adding.
    explicit RuleForm(std::optional<models::Rule> editing);

    // Every rule type but MATCH, RULE-SET and SUB-RULE, in declared order.
    [[nodiscard]] static const std::vector<models::RuleAction>& selectableActions();
    // The built-in policies, "GLOBAL", then "MATCH" (the final rule's target).
    [[nodiscard]] static const std::vector<std::string>& targetNames();
    // "MATCH" reads as the match-target message; other targets as themselves.
    [[nodiscard]] static std::string targetLabel(const std::string& target,
                                                 const l10n::AppLocalizations& messages);

    [[nodiscard]] bool isEditing() const { return m_editing.has_value(); }
    [[nodiscard]] std::string title(const l10n::AppLocalizations& messages) const;
    // The target names, after the current target when it is none of them (a group's name).
    [[nodiscard]] std::vector<std::string> targetOptions() const;
    // The no-resolve and source switches apply to IP and rule-set types only; they keep
    // their values while hidden.
    [[nodiscard]] bool showsAdditionalParameters() const;

    [[nodiscard]] models::RuleAction action() const { return m_action; }
    [[nodiscard]] const std::string& content() const { return m_content; }
    [[nodiscard]] const std::string& target() const { return m_target; }
    [[nodiscard]] bool noResolve() const { return m_noResolve; }
    [[nodiscard]] bool src() const { return m_src; }
    void setAction(models::RuleAction action) { m_action = action; }
    void setContent(std::string content) { m_content = std::move(content); }
    void setTarget(std::string target) { m_target = std::move(target); }
    void setNoResolve(bool noResolve) { m_noResolve = noResolve; }
    void setSrc(bool src) { m_src = src; }

    // Empty content, a payload the type cannot take, an empty target, in that order.
    [[nodiscard]] std::optional<RuleFormIssue> issue(const l10n::AppLocalizations& messages) const;
    // The issue to show: none until a submit has failed.
    [[nodiscard]] std::optional<RuleFormIssue>
    shownIssue(const l10n::AppLocalizations& messages) const;
    // The edited rule (or a new one with an id from nextId) with the form's values, or none
    // (and the issues shown from now on) when the form is invalid.
    [[nodiscard]] std::optional<models::Rule> submit(const l10n::AppLocalizations& messages,
                                                     const std::function<std::int64_t()>& nextId);

private:
    [[nodiscard]] models::Rule withValues(models::Rule rule) const;
    [[nodiscard]] std::optional<models::RulePayloadError> payloadError() const;

    std::optional<models::Rule> m_editing;
    models::RuleAction m_action;
    std::string m_content;
    std::string m_target;
    bool m_noResolve;
    bool m_src;
    bool m_failedSubmit = false;
};

} // namespace features::form
