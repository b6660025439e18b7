#pragma once

#include "app/models/quelt_config/rule.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <optional>

namespace features::form {

// The page that adds a global rule or edits one: its type, content and target, and for the IP
// and rule-set types whether to resolve the host name and match the source. A valid submit
// closes it with the models::Rule; leaving gives nothing.
class RuleFormPage final : public toolkit::StatefulComponent {
public:
    explicit RuleFormPage(std::optional<models::Rule> editing, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_editing(std::move(editing))
    {}

    [[nodiscard]] const std::optional<models::Rule>& editing() const { return m_editing; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::optional<models::Rule> m_editing;
};

// Asks for a rule in the rule form in a form sheet over `context`: the submitted rule, or none
// when the sheet was left.
[[nodiscard]] QCoro::Task<std::optional<models::Rule>>
askForRule(toolkit::BuildContext& context, std::optional<models::Rule> editing);

} // namespace features::form
