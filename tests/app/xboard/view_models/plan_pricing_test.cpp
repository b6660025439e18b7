/*
 * Checks how a plan's price list becomes what the buyer sees: the periods on offer, the one chosen
 * at first, the saving tag and the amounts after a coupon. purchasableOptionsOf filters and sorts,
 * and defaultOptionOf picks from its result, so the two are tested chained as well. Savings and
 * coupon amounts are worked out from plain numbers, with the edge cases held in tables.
 */
#include "app/xboard/view_models/plan_pricing.h"

#include <gtest/gtest.h>

#include <limits>

namespace xbpanel {
namespace {

using P = xboard::PlanPeriod;

// Sets the prices alone; the other fields of the plan keep their defaults.
PlanItem planPriced(std::vector<PricePlan> prices)
{
    PlanItem plan;
    plan.prices = std::move(prices);
    return plan;
}

TEST(PlanPricing, OnlyPositivePricesOtherThanATrafficResetAreOptionsInPeriodOrder)
{
    // NaN is false in every ordered comparison, so a filter has to ask whether a price is above 0;
    // skipping prices at or below 0 would let it through.
    const PlanItem plan = planPriced({{P::Yearly, 96},
                                      {P::ResetTraffic, 5},
                                      {P::Monthly, 0},
                                      {P::Quarterly, -1},
                                      {P::TwoYearly, std::numeric_limits<double>::quiet_NaN()},
                                      {P::HalfYearly, 50}});
    const std::vector<PricePlan> options = purchasableOptionsOf(plan);
    ASSERT_EQ(options.size(), 2u);
    // Half-yearly was listed last and comes first: the period decides the order, not the input.
    EXPECT_EQ(options[0].period, P::HalfYearly);
    EXPECT_EQ(options[1].period, P::Yearly);
}

TEST(PlanPricing, APlanPageOpensOnYearlyElseOnItsShortestPeriod)
{
    struct Case {
        const char* name;
        std::vector<PricePlan> prices;
        std::optional<P> opensOn;
    };
    // Yearly wins even with shorter periods on offer. Without it the choice is quarterly, although
    // two years is listed first. A reset alone leaves no option to open on.
    const std::vector<Case> cases{
        {"monthly, quarterly, yearly",
         {{P::Yearly, 96}, {P::Monthly, 10}, {P::Quarterly, 30}},
         P::Yearly},
        {"quarterly and two years", {{P::TwoYearly, 150}, {P::Quarterly, 30}}, P::Quarterly},
        {"a reset only", {{P::ResetTraffic, 5}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PricePlan> chosen =
            defaultOptionOf(purchasableOptionsOf(planPriced(c.prices)));
        EXPECT_EQ(chosen ? std::optional(chosen->period) : std::nullopt, c.opensOn);
    }
}

TEST(PlanPricing, ASavingIsToldAgainstTheMonthlyPriceOnly)
{
    struct Case {
        const char* name;
        std::vector<PricePlan> prices;
        // Passed apart from the price list, which supplies the monthly price to compare with.
        PricePlan option;
        std::optional<QString> tag;
    };
    // The saving is measured against the monthly price times the months. Yearly: 10 x 12 = 120,
    // and 96 is 24 less, so 20%. Two years: 10 x 24 = 240, and 234 is 6 less, so 2.5%, shown as
    // 3%. A saving of zero or below gives no tag.
    const std::vector<Case> cases{
        {"yearly 96 against 10 a month",
         {{P::Monthly, 10}, {P::Yearly, 96}},
         {P::Yearly, 96},
         QStringLiteral("省 20%")},
        {"quarterly at three months' price",
         {{P::Monthly, 10}, {P::Quarterly, 30}},
         {P::Quarterly, 30},
         std::nullopt},
        {"dearer than monthly",
         {{P::Monthly, 10}, {P::Quarterly, 33}},
         {P::Quarterly, 33},
         std::nullopt},
        {"a half rounds away from zero",
         {{P::Monthly, 10}, {P::TwoYearly, 234}},
         {P::TwoYearly, 234},
         QStringLiteral("省 3%")},
        {"no monthly price", {{P::Quarterly, 30}, {P::Yearly, 60}}, {P::Yearly, 60}, std::nullopt},
        {"the monthly option itself", {{P::Monthly, 10}}, {P::Monthly, 10}, std::nullopt},
        {"a one-time price", {{P::Monthly, 10}, {P::Onetime, 1}}, {P::Onetime, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(savingTagOf(planPriced(c.prices), c.option), c.tag);
    }
}

TEST(PlanPricing, ACouponNeverTakesOffMoreThanTheSubtotal)
{
    struct Case {
        const char* name;
        double subtotal;
        std::optional<CouponInfo> coupon;
        double discount;
        double total;
    };
    const auto coupon = [](long long type, long long value) {
        return std::optional(CouponInfo{"C", type, value, std::nullopt, std::nullopt});
    };
    // Type 1 is an amount in hundredths of a yuan: 500 takes off 5, and 20000 would take off 200
    // but stops at the subtotal of 96. Type 2 is a percentage: 15% of 20 is 3. An unknown type or
    // a negative value takes off nothing, so the total never rises above the subtotal.
    const std::vector<Case> cases{
        {"no coupon", 96, std::nullopt, 0, 96},
        {"five yuan off", 96, coupon(1, 500), 5, 91},
        {"a fixed amount above the subtotal", 96, coupon(1, 20000), 96, 0},
        {"a hundred percent", 96, coupon(2, 100), 96, 0},
        {"fifteen percent", 20, coupon(2, 15), 3, 17},
        {"an unknown type", 96, coupon(3, 500), 0, 96},
        {"a negative value", 96, coupon(1, -500), 0, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XbOrderAmounts amounts = XbOrderAmounts::of(c.subtotal, c.coupon);
        EXPECT_DOUBLE_EQ(amounts.discount, c.discount);
        EXPECT_DOUBLE_EQ(amounts.total, c.total);
    }
    // The text shows the discount with two decimals, and keeps the minus sign at zero.
    EXPECT_EQ(XbOrderAmounts::of(96, coupon(2, 100)).discountText(), QStringLiteral("-¥96.00"));
    EXPECT_EQ(XbOrderAmounts::of(96, coupon(3, 1)).discountText(), QStringLiteral("-¥0.00"));
}

} // namespace
} // namespace xbpanel
