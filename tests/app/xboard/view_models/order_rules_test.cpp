/*
 * Tests the rules around submitting an order: when a coupon answer may still be applied, when
 * buying a plan needs a confirmation, and when an order result still belongs to the page that
 * asked. A coupon check runs from begin, which hands out a ticket, to finish, which takes that
 * ticket back together with the plan, period and text shown by then. The order rules keep no
 * state, so they are checked with a fixed clock and plain values.
 */
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/view_models/order_submission_rules.h"
#include "app/xboard/view_models/xb_coupon_check.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using Answer = XbResult<std::optional<CouponInfo>>;
constexpr auto kMonthly = xboard::PlanPeriod::Monthly;

TEST(CouponCheck, BlankCodeIsRefusedWithoutARequest)
{
    XbCouponCheck coupon;
    // Three spaces count as blank: the refusal sets an error for the user but leaves no check
    // running.
    EXPECT_EQ(coupon.begin(kMonthly, 1, "   ", false), std::nullopt);
    EXPECT_EQ(coupon.couponError(), "请输入优惠码");
    EXPECT_FALSE(coupon.isChecking());
    // The code is usable in these two calls, yet a missing period, or true as the last argument,
    // is enough to get no ticket.
    EXPECT_EQ(coupon.begin(std::nullopt, 1, "SAVE", false), std::nullopt);
    EXPECT_EQ(coupon.begin(kMonthly, 1, "SAVE", true), std::nullopt);
}

TEST(CouponCheck, AnAnswerAppliesOnlyWhileNothingItDependsOnChanged)
{
    const CouponInfo save{"SAVE", 1, 10, std::nullopt, std::nullopt};
    struct Case {
        const char* name;
        Answer answer;
        // The last three arguments of finish: what the page shows when the answer arrives. The
        // check itself is begun for plan 1, monthly, with " SAVE " in every row.
        long long planNow;
        xboard::PlanPeriod periodNow;
        std::string textNow;
        std::optional<CouponInfo> applied;
        std::optional<std::string> error;
    };
    // Rows with "SAVE" still report their error although the check began with " SAVE ", so
    // surrounding blanks don't make an answer stale. A changed plan or period does, and then
    // neither a coupon nor an error appears.
    const Case cases[] = {
        {"accepted", Answer::success(save), 1, kMonthly, " SAVE ", save, std::nullopt},
        {"not accepted", Answer::success(std::nullopt), 1, kMonthly, "SAVE", std::nullopt,
         "优惠码无效"},
        {"failed",
         Answer::failure(xboard::BusinessError{.message = "过期了",
                                               .kind = xboard::BusinessErrorKind::Generic,
                                               .fieldErrors = std::nullopt}),
         1, kMonthly, "SAVE", std::nullopt, "过期了"},
        {"another plan shown", Answer::success(save), 2, kMonthly, "SAVE", std::nullopt,
         std::nullopt},
        {"another period chosen", Answer::success(save), 1, xboard::PlanPeriod::Yearly, "SAVE",
         std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XbCouponCheck coupon;
        const auto ticket = coupon.begin(kMonthly, 1, " SAVE ", false);
        ASSERT_TRUE(ticket);
        EXPECT_TRUE(coupon.isChecking());
        coupon.finish(*ticket, c.answer, c.planNow, c.periodNow, c.textNow);
        // Holds for dropped answers too; otherwise the spinner would keep turning after a plan or
        // period change.
        EXPECT_FALSE(coupon.isChecking());
        EXPECT_EQ(coupon.appliedCoupon(), c.applied);
        EXPECT_EQ(coupon.couponError(), c.error);
    }
}

TEST(CouponCheck, APeriodChangeDuringACheckDropsItsAnswerAndStopsTheSpinner)
{
    const CouponInfo save{"SAVE", 1, 10, std::nullopt, std::nullopt};
    XbCouponCheck coupon;
    const auto ticket = coupon.begin(kMonthly, 1, "SAVE", false);
    ASSERT_TRUE(ticket);
    // From here the ticket is dead. The finish below passes the same plan, period and text as
    // begin did, so only the ticket can tell that its answer is late.
    coupon.invalidate();
    EXPECT_FALSE(coupon.isChecking());
    coupon.finish(*ticket, Answer::success(save), 1, kMonthly, "SAVE");
    EXPECT_EQ(coupon.appliedCoupon(), std::nullopt);

    // An invalidated object can be used again: a new begin gives a ticket whose answer counts.
    const auto again = coupon.begin(kMonthly, 1, "SAVE", false);
    coupon.finish(*again, Answer::success(save), 1, kMonthly, "SAVE");
    EXPECT_TRUE(coupon.appliedCoupon());
    // Editing the code removes the coupon already applied, so clear finds none afterwards and
    // returns false.
    coupon.textChanged("SAVE2");
    EXPECT_EQ(coupon.appliedCoupon(), std::nullopt);
    EXPECT_FALSE(coupon.clear(true));
}

TEST(OrderRules, ASwitchIsConfirmedOnlyWhenAnotherPlanStillRuns)
{
    // A fixed time passed in as now keeps the expiry cases independent of the real clock.
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    // The base case, on plan 1 with three days left. Each copy below changes one field, so a
    // failing row points at one condition.
    XbDomainSubscription running;
    running.planId = 1;
    running.totalBytes = 100;
    running.expiredAt = now.addDays(3);
    XbDomainSubscription expired = running;
    // The boundary: a plan that expires exactly now no longer runs.
    expired.expiredAt = now;
    XbDomainSubscription noTraffic = running;
    noTraffic.totalBytes = 0;
    XbDomainSubscription noPlan = running;
    noPlan.planId.reset();
    XbDomainSubscription openEnded = running;
    // A missing expiry means the plan does not run out, so switching away from it still asks.
    openEnded.expiredAt.reset();
    struct Case {
        const char* name;
        bool renewal;
        std::optional<XbDomainSubscription> current;
        long long buying;
        bool asks;
    };
    // Plan 1 is the current one wherever there is a plan id. The renewal row buys plan 2 over a
    // running plan 1 and still doesn't ask, so the renewal flag outweighs the differing ids.
    const Case cases[] = {
        {"different plan running", false, running, 2, true},
        {"different plan without an expiry", false, openEnded, 2, true},
        {"same plan", false, running, 1, false},
        {"renewal", true, running, 2, false},
        {"expired plan", false, expired, 2, false},
        {"zero traffic", false, noTraffic, 2, false},
        {"no plan id", false, noPlan, 2, false},
        {"no subscription", false, std::nullopt, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(needsSwitchConfirm(c.renewal, c.current, c.buying, now), c.asks);
    }
    // No name was set on this subscription, so the generic text stands in for it.
    EXPECT_EQ(currentPlanNameOf(running), "当前套餐");
}

TEST(OrderRules, AResultIsDroppedAfterALoginChangeOrAReplacedService)
{
    // Made-up addresses that point at no object: isCurrent may compare them but must not
    // dereference them.
    const auto* service = reinterpret_cast<const client::XboardService*>(0x10);
    const auto* other = reinterpret_cast<const client::XboardService*>(0x20);
    // The three checks that fail below each change one value, so all of service, 4 and 7 have to
    // match for a result to be kept.
    const XbOrderSnapshot snapshot{service, 4, 7, kMonthly, std::nullopt};
    EXPECT_TRUE(snapshot.isCurrent(service, 4, 7));
    EXPECT_FALSE(snapshot.isCurrent(service, 5, 7));
    EXPECT_FALSE(snapshot.isCurrent(other, 4, 7));
    EXPECT_FALSE(snapshot.isCurrent(service, 4, 8));

    EXPECT_EQ(orderFailureMessage(xboard::BusinessError{.message = "有未付款订单",
                                                        .kind = xboard::BusinessErrorKind::Generic,
                                                        .fieldErrors = std::nullopt}),
              "提交订单失败：有未付款订单");
    // An unconfirmed outcome shows its own message without the "failed" prefix, since the order
    // may exist after all. Its second field stays out of the text.
    EXPECT_EQ(orderFailureMessage(XbUnconfirmed{"请先查看订单列表", "createOrder"}),
              "请先查看订单列表");
}

} // namespace
} // namespace xbpanel
