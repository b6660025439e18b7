#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

namespace xbpanel {

// What a withdrawal asks of the user. It only informs: the program checks neither condition
// when a withdrawal is submitted, and never learns the number of buyers.
class WithdrawRuleDialog final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// Shows the rules in the brand dialog, closed by "知道了" or a tap outside.
QCoro::Task<void> showWithdrawRuleDialog(toolkit::BuildContext& context);

} // namespace xbpanel
