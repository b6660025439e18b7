#pragma once

#include "app/xboard/models/plan_item.h"
#include "app/xboard/pages/plans/plan_detail_page.h"
#include "app/xboard/view_models/plan_pricing.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace toolkit {
class TextEditingController;
}

namespace xbpanel {

// The plan being ordered: to buy, its name, volume and the operator's description (links in it
// go to `onLinkTap`, colours made readable on the card); to renew, one line and the promise that
// only the expiry moves.
class XbPlanDetailCard final : public toolkit::StatelessComponent {
public:
    XbPlanDetailCard(PlanItem plan, XbPlanPurpose purpose,
                     std::function<void(const QString&)> onLinkTap)
        : m_plan(std::move(plan)), m_purpose(purpose), m_onLinkTap(std::move(onLinkTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    PlanItem m_plan;
    XbPlanPurpose m_purpose;
    std::function<void(const QString&)> m_onLinkTap;
};

// The periods as tiles, `columns` to a row, each with its price and saving; the last row is
// padded with empty cells so every tile has the same width.
class XbPeriodGrid final : public toolkit::StatelessComponent {
public:
    XbPeriodGrid(PlanItem plan, std::vector<PricePlan> options, xboard::PlanPeriod selected,
                 int columns, std::function<void(const PricePlan&)> onSelect)
        : m_plan(std::move(plan)), m_options(std::move(options)), m_selected(selected),
          m_columns(columns), m_onSelect(std::move(onSelect))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    PlanItem m_plan;
    std::vector<PricePlan> m_options;
    xboard::PlanPeriod m_selected;
    int m_columns;
    std::function<void(const PricePlan&)> m_onSelect;
};

// Subtotal, the estimated discount while a coupon is applied, and the total.
class XbOrderSummary final : public toolkit::StatelessComponent {
public:
    XbOrderSummary(XbOrderAmounts amounts, bool withCoupon)
        : m_amounts(amounts), m_withCoupon(withCoupon)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbOrderAmounts m_amounts;
    bool m_withCoupon;
};

struct XbCouponSectionOptions {
    toolkit::TextEditingController* controller = nullptr;
    std::optional<QString> error = {};
    bool applied = false;
    bool checking = false;
    // While submitting or checking, neither the field nor the button reacts.
    bool locked = false;
    std::function<void()> onCheck = {};
    std::function<void()> onClear = {};
};

// The coupon field and its check button, and under them the applied coupon with "取消".
class XbCouponSection final : public toolkit::StatelessComponent {
public:
    explicit XbCouponSection(XbCouponSectionOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbCouponSectionOptions m_options;
};

} // namespace xbpanel
