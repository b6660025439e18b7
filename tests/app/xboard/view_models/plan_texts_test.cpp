/*
 * Tests the short texts made for a plan: its compact price, its lead price with the unit, and a
 * plain-text summary of its HTML description.
 */
#include "app/xboard/view_models/plan_texts.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using P = xboard::PlanPeriod;

TEST(PlanTexts, ACompactPriceDropsOnlyTheDecimalsItDoesNotNeed)
{
    const std::vector<std::pair<double, QString>> cases{
        {15, "¥15"}, {12.5, "¥12.5"}, {9.99, "¥9.99"}, {100, "¥100"}, {0, "¥0"}};
    for (const auto& [yuan, text] : cases)
        EXPECT_EQ(compactPrice(yuan), text) << yuan;
}

TEST(PlanTexts, TheLeadPriceIsTheShortestPeriodAndNeverATrafficReset)
{
    PlanItem plan;
    plan.prices = {{P::ResetTraffic, 5}};
    // A plan that sells only a traffic reset has no lead price, so callers must handle an empty
    // result.
    EXPECT_FALSE(leadPriceOf(plan));
    // Whatever order the prices came in.
    plan.prices = {{P::Yearly, 150}, {P::ResetTraffic, 5}, {P::Monthly, 15}};
    const std::optional<PricePlan> lead = leadPriceOf(plan);
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->period, P::Monthly);
    EXPECT_EQ(planPeriodUnit(lead->period), QStringLiteral("月"));
}

TEST(PlanTexts, TheSummaryKeepsTheDescriptionsNonBlankLinesTrimmed)
{
    EXPECT_EQ(planSummaryOf("<p> 不限速 </p><p>全球节点</p>"), QStringLiteral("不限速\n全球节点"));
    // Markup without any text gives an empty string, not a run of blank lines.
    EXPECT_EQ(planSummaryOf("<div><br/><p></p></div>"), QString());
    EXPECT_EQ(planSummaryOf(""), QString());
    // Entities are decoded once: "&amp;amp;" becomes "&amp;", not "&". List items get a bullet.
    EXPECT_EQ(planSummaryOf("<ul><li>A &amp;amp; B</li></ul>"), QStringLiteral("• A &amp; B"));
}

} // namespace
} // namespace xbpanel
