#pragma once

#include "app/models/quelt_config/rule.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <vector>

namespace features::form {

// The sheet of ready-made rule sets ("Quick actions"): tick some and Confirm adds their rules,
// in the order the sets are offered, each rule with a new id. Confirm shows only while a set is
// ticked; the sheet closes before onConfirm runs.
class RulePresetSheet final : public toolkit::StatefulComponent {
public:
    explicit RulePresetSheet(std::function<void(std::vector<models::Rule>)> onConfirm,
                             toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_onConfirm(std::move(onConfirm))
    {}

    [[nodiscard]] const std::function<void(std::vector<models::Rule>)>& onConfirm() const
    {
        return m_onConfirm;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kSideInset = 16;
    static constexpr double kBottomSpace = 20;

private:
    std::function<void(std::vector<models::Rule>)> m_onConfirm;
};

// Shows the sheet over `context`. It hands over its rules after it has closed, so `onRules`
// gets them then, and only when some were picked.
void showRulePresetSheet(toolkit::BuildContext& context,
                         std::function<void(std::vector<models::Rule>)> onRules);

} // namespace features::form
