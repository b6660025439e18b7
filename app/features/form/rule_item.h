#pragma once

#include "app/features/form/rule_row.h"
#include "app/models/quelt_config/rule.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace lumiq {
class Measure;
}
namespace presentation {
class Dialogs;
}

namespace features::form {

struct RuleItemOptions {
    models::Rule rule;
    bool selected = false;
    bool selectionMode = false;
    // A "MATCH" target stands for the final rule's target.
    MatchTargetShown matchTarget = MatchTargetShown::No;
    std::function<void()> onSelect = {};
    std::function<void(const models::Rule&)> onTap = {};
    RuleIssueCheck issueCheck = {};
    // Tells the issue behind the tip; it outlives the row.
    presentation::Dialogs* dialogs = nullptr;
};

// A rule list's row: the type's declared name over the payload, and at the end the target in
// the colour of its kind, after a Tip button when the rule has an issue.
class RuleItem final : public toolkit::StatelessComponent {
public:
    explicit RuleItem(RuleItemOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const RuleItemOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // Every row of a rule list is this tall: a line of the body text over one of the
    // subheadline, and their padding.
    [[nodiscard]] static double extent(lumiq::Measure& measure);

    static constexpr double kTargetGap = 16;
    static constexpr double kPadding = 14;

private:
    RuleItemOptions m_options;
};

} // namespace features::form
