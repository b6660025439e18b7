/*
 * Works out what a plan page offers and what an order costs. purchasableOptionsOf() filters and
 * sorts a plan's prices, and defaultOptionOf() relies on that order when it picks from them.
 * savingTagOf() goes back to the plan's own price list for the monthly price to compare with.
 * XbOrderAmounts::of() then applies a coupon to the subtotal, keeping discount and total between 0
 * and the subtotal.
 */
#include "app/xboard/view_models/plan_pricing.h"

#include <algorithm>
#include <cmath>

namespace xbpanel {

namespace {

// How many monthly payments a period stands for, where a saving can be told.
std::optional<int> monthsOf(xboard::PlanPeriod period)
{
    using P = xboard::PlanPeriod;
    switch (period) {
    case P::Monthly:
        return 1;
    case P::Quarterly:
        return 3;
    case P::HalfYearly:
        return 6;
    case P::Yearly:
        return 12;
    case P::TwoYearly:
        return 24;
    case P::ThreeYearly:
        return 36;
    case P::Onetime:
    case P::ResetTraffic:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<PricePlan> purchasableOptionsOf(const PlanItem& plan)
{
    std::vector<PricePlan> options;
    for (const PricePlan& price : plan.prices)
        if (price.period != xboard::PlanPeriod::ResetTraffic && std::isfinite(price.amountYuan) &&
            price.amountYuan > 0)
            options.push_back(price);
    // Sorts by the enum's values, so the declaration order of PlanPeriod decides the order of the
    // options. Being stable, it leaves two prices of one period as the plan lists them.
    std::stable_sort(options.begin(), options.end(),
                     [](const PricePlan& a, const PricePlan& b) { return a.period < b.period; });
    return options;
}

std::optional<PricePlan> defaultOptionOf(const std::vector<PricePlan>& options)
{
    if (options.empty())
        return std::nullopt;
    for (const PricePlan& option : options)
        if (option.period == xboard::PlanPeriod::Yearly)
            return option;
    // The shortest period only if the options come sorted, as purchasableOptionsOf() returns them.
    return options.front();
}

QString planPeriodLabel(xboard::PlanPeriod period)
{
    using P = xboard::PlanPeriod;
    switch (period) {
    case P::Monthly:
        return QStringLiteral("月付");
    case P::Quarterly:
        return QStringLiteral("季付");
    case P::HalfYearly:
        return QStringLiteral("半年付");
    case P::Yearly:
        return QStringLiteral("年付");
    case P::TwoYearly:
        return QStringLiteral("两年付");
    case P::ThreeYearly:
        return QStringLiteral("三年付");
    case P::Onetime:
        return QStringLiteral("一次性");
    case P::ResetTraffic:
        return QStringLiteral("流量重置包");
    }
    return {};
}

std::optional<QString> savingTagOf(const PlanItem& plan, const PricePlan& option)
{
    const auto monthly =
        std::find_if(plan.prices.begin(), plan.prices.end(), [](const PricePlan& price) {
            return price.period == xboard::PlanPeriod::Monthly;
        });
    const std::optional<int> months = monthsOf(option.period);
    // Written as !(x > 0) rather than x <= 0 so that a NaN price is refused too. One month is left
    // out because it would be compared with itself.
    if (monthly == plan.prices.end() || !(monthly->amountYuan > 0) || !months || *months <= 1)
        return std::nullopt;
    const double base = monthly->amountYuan * *months;
    if (!(base > 0))
        return std::nullopt;
    // std::round takes halves away from zero.
    const double percent = std::round((1 - option.amountYuan / base) * 100);
    // Tested after rounding: at 10 a month, a quarter for 29.9 saves about 0.3 %, which rounds to
    // 0 and gets no tag, while a year for 96 against 120 gives 20.
    if (!(percent > 0))
        return std::nullopt;
    return QStringLiteral("省 ") + QString::number(static_cast<long long>(percent)) +
           QLatin1Char('%');
}

XbOrderAmounts XbOrderAmounts::of(double subtotal, const std::optional<CouponInfo>& coupon)
{
    double discount = 0;
    // Type 1 with value 500 takes off 5 yuan; type 2 with value 20 takes 10 off a subtotal of 50.
    // Another type takes off nothing.
    if (coupon && coupon->type == 1)
        discount = static_cast<double>(coupon->value) / 100;
    else if (coupon && coupon->type == 2)
        discount = static_cast<double>(coupon->value) * subtotal / 100;
    // std::clamp needs its upper bound not to be below the lower one, so a negative subtotal is
    // lifted to 0 here.
    const double upper = std::max(subtotal, 0.0);
    discount = std::clamp(discount, 0.0, upper);
    return {subtotal, discount, std::clamp(subtotal - discount, 0.0, upper)};
}

QString XbOrderAmounts::discountText() const
{
    // std::abs drops the sign of a negative zero, which std::clamp lets through and which would
    // print a second minus.
    return QStringLiteral("-¥") + QString::number(std::abs(discount), 'f', 2);
}

} // namespace xbpanel
