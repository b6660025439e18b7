#include "app/xboard/shell/tabs/mine/mine_plan_actions.h"

#include "app/xboard/pages/plans/plan_list_page.h"
#include "app/xboard/pages/plans/plan_renew_loader.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr double kActionGap = 11;

std::shared_ptr<const lumiq::ButtonStyle> actionStyle(double height)
{
    auto style = std::make_shared<lumiq::ButtonStyle>();
    style->minimumSize = QSizeF(0, height);
    style->fixedSize = QSizeF(toolkit::kInfinity, height);
    style->shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(14));
    return style;
}

// Without a plan to renew, the renew callback is dropped and the other button fills the row under
// a shorter label. With both, they share what the gap leaves: a row 311 wide gives each 150.
ComponentPtr actionRow(double height, std::function<void()> renew, std::function<void()> change,
                       bool renewable)
{
    const auto style = actionStyle(height);
    std::vector<ComponentPtr> buttons;
    if (renewable) {
        buttons.push_back(toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = std::move(renew), .style = style},
            std::make_shared<toolkit::Text>(QStringLiteral("续费当前套餐")))));
        buttons.push_back(toolkit::ConstrainedBox::sized(kActionGap, std::nullopt));
    }
    buttons.push_back(toolkit::Flexible::expanded(std::make_shared<lumiq::OutlinedButton>(
        lumiq::LabelButtonOptions{.onPressed = std::move(change), .style = style},
        std::make_shared<toolkit::Text>(renewable ? QStringLiteral("购买 / 更改套餐")
                                                  : QStringLiteral("购买套餐")))));
    return toolkit::ConstrainedBox::sized(std::nullopt, height,
                                          toolkit::Flex::row(std::move(buttons)));
}

} // namespace

// Both conditions must hold: a plan id whose totalBytes is 0 still counts as nothing to renew.
bool XbMinePlanActions::renewable(const XbDomainSubscription& subscription)
{
    return subscription.planId.has_value() && subscription.totalBytes != 0;
}

ComponentPtr XbMinePlanActions::build(toolkit::BuildContext& context) const
{
    // The callbacks capture the container through this local reference and so do not depend on
    // this component. They hold the context by reference as well, which must therefore outlive the
    // buttons.
    reactive::Container& container = m_container;
    return actionRow(
        m_wide ? 50 : 42, [&context, &container] { openPlanRenewal(context, container); },
        [&context, &container] {
            (void)pushXbPage(context, std::make_shared<PlanListPage>(container),
                             xbBrandColor(context));
        },
        renewable(m_subscription));
}

ComponentPtr XbMineDisabledPlanActions::build(toolkit::BuildContext&) const
{
    // The callbacks are empty lambdas and not empty functions, so the buttons keep their enabled
    // colours and the half opacity alone greys them. The barrier keeps presses away. Both buttons
    // are shown because the plan is not known yet.
    return std::make_shared<toolkit::PointerBarrier>(
        toolkit::PointerPolicy::Ignore,
        std::make_shared<toolkit::Opacity>(0.5, actionRow(
                                                    42, [] {}, [] {}, true)));
}

} // namespace xbpanel
