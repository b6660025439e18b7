/*
 * Checks how the library's models for subscriptions, orders, plans, payment methods, coupons,
 * invites and notices become the application's own. Each test fills a library model with a few
 * chosen fields, converts it and compares the result, so unset fields show their defaults. Amounts
 * that arrive in hundredths of a yuan, rounding and the Chinese display texts are pinned with
 * exact values. Functions that depend on the current time take it as an argument, which keeps the
 * results fixed.
 */
#include "app/xboard/models/coupon_info.h"
#include "app/xboard/models/order_summary.h"
#include "app/xboard/models/payment_method_item.h"
#include "app/xboard/models/plan_item.h"
#include "app/xboard/models/time_text.h"
#include "app/xboard/models/xb_content_models.h"
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/models/xb_invite_models.h"
#include "app/xboard/models/xb_paged_list.h"
#include "xboard_sdk/api/models/content_models.h"
#include "xboard_sdk/api/models/coupon_data.h"
#include "xboard_sdk/api/models/invite_models.h"
#include "xboard_sdk/api/models/order_model.h"
#include "xboard_sdk/api/models/payment_method_model.h"
#include "xboard_sdk/api/models/subscription_info.h"
#include "xboard_sdk/api/models/user_info.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

// Has no time zone given, so it is local time, which is why the JSON text expected below carries
// no offset.
const QDateTime kNow(QDate(2024, 3, 7), QTime(9, 5));

TEST(XbDomainSubscription, ReadsTheLibraryModelWithItsDefaults)
{
    // With just the used bytes and the plan name set, the total and the email show what a missing
    // value turns into: 0 and an empty text.
    xboard::SubscriptionModel model;
    model.u = 100;
    model.plan = xboard::SubscriptionPlanModel{};
    model.plan->name = "基础套餐";
    const XbDomainSubscription subscription = XbDomainSubscription::fromModel(model);
    EXPECT_EQ(subscription.usedBytes, 100);
    EXPECT_EQ(subscription.totalBytes, 0);
    EXPECT_EQ(subscription.email, "");
    EXPECT_EQ(subscription.planName, "基础套餐");
}

TEST(XbDomainSubscription, JsonKeepsTheNineMembersAndReadsBack)
{
    XbDomainSubscription subscription{"ab***@x.com", "12345678***", "Pro", 10, 4,
                                      kNow,          std::nullopt,  15,    3};
    const xboard::Json json = subscription.toJson();
    // The expected names are not in alphabetical order, so the comparison holds only while Json
    // keeps the order of insertion and toJson writes the members in this order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"email", "uuid", "planName", "totalBytes", "usedBytes",
                                        "expiredAt", "nextResetAt", "resetDay", "planId"}));
    EXPECT_EQ(json["expiredAt"], "2024-03-07T09:05:00.000");
    EXPECT_TRUE(json["nextResetAt"].is_null());
    EXPECT_EQ(XbDomainSubscription::fromJson(json), subscription);
    // The text form must not show even the part of the uuid that is left readable in the field
    // itself.
    EXPECT_EQ(subscription.text().find("12345678"), std::string::npos);
}

TEST(XbDomainSubscription, DisplayTextsCountWhatIsLeft)
{
    // The actual text is worked out while the table is built, so one loop can compare the results
    // of different functions.
    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    XbDomainSubscription unlimited;
    XbDomainSubscription expired;
    expired.expiredAt = kNow.addSecs(-60);
    XbDomainSubscription running;
    running.expiredAt = kNow.addSecs(25 * 3600);
    XbDomainSubscription resetsByDay;
    resetsByDay.resetDay = 15;
    XbDomainSubscription resetsAt;
    resetsAt.nextResetAt = kNow.addSecs(90 * 60);
    // Below a day the texts count hours, and 90 minutes show as 2, not 1; from there on they count
    // whole days, so 25 hours show as 1. A moment already past gives 0 hours, not a negative
    // number. The reset at 09:05 plus 90 minutes is written as 10:35 on the 7th, while a bare
    // reset day names just the day of the month. With neither value resetText returns nothing,
    // shown here as "none".
    const Case cases[] = {
        {"90 minutes", remainingText(kNow.addSecs(90 * 60), kNow), "剩余2小时"},
        {"25 hours", remainingText(kNow.addSecs(25 * 3600), kNow), "剩余1天"},
        {"past", remainingText(kNow.addSecs(-1), kNow), "剩余0小时"},
        {"no expiry", unlimited.expiryText(kNow), "长期有效"},
        {"expired", expired.expiryText(kNow), "已过期 2024-03-07 09:04"},
        {"running", running.expiryText(kNow), "到期 2024-03-08 10:05（剩余1天）"},
        {"reset day only", resetsByDay.resetText(kNow).value_or("none"), "流量重置 每月 15 号"},
        {"next reset", resetsAt.resetText(kNow).value_or("none"),
         "流量重置 每月7号10:35分（剩余2小时）"},
        {"never resets", unlimited.resetText(kNow).value_or("none"), "none"},
        {"two digits", twoDigits(7) + twoDigits(12), "0712"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(OrderSummary, UnknownStatusIsPendingAndUnknownPeriodMonthly)
{
    xboard::OrderModel order;
    order.tradeNo = "T1";
    // Neither 7 nor "weekly_price" is known to the conversion, which falls back instead of
    // failing.
    order.status = 7;
    order.period = "weekly_price";
    order.totalAmount = 1250;
    order.discountAmount = 50;
    const OrderDetail detail = OrderDetail::fromModel(order);
    EXPECT_EQ(detail.summary.status, XbOrderStatus::Pending);
    EXPECT_EQ(detail.summary.period, xboard::PlanPeriod::Monthly);
    // Order amounts come in hundredths: 1250 becomes 12.5 and the discount of 50 becomes 0.5. The
    // balance was not set and stays empty, so it can be told from a real zero.
    EXPECT_EQ(detail.summary.totalAmountYuan, 12.5);
    EXPECT_EQ(detail.summary.createdAt.toMSecsSinceEpoch(), 0);
    EXPECT_EQ(detail.discountAmountYuan, 0.5);
    EXPECT_EQ(detail.balanceAmountYuan, std::nullopt);

    // A missing status ends up as Pending, just like an unknown one.
    order.status.reset();
    order.period = "year_price";
    EXPECT_EQ(OrderSummary::fromModel(order).status, XbOrderStatus::Pending);
    EXPECT_EQ(OrderSummary::fromModel(order).period, xboard::PlanPeriod::Yearly);
    order.status = 3;
    EXPECT_EQ(OrderSummary::fromModel(order).toJson()["status"], "completed");
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test
    // and whatever follows the amount is left open.
    EXPECT_EQ(
        OrderSummary::fromModel(order).text().rfind("OrderSummary(tradeNo: T1, planName: null, "
                                                    "period: yearly, totalAmountYuan: 12.5",
                                                    0),
        0u);
}

TEST(PlanItem, OffersOnlyPeriodsWithAPositivePrice)
{
    xboard::PlanModel plan;
    plan.id = 4;
    plan.transferEnable = 99.9;
    // Plan prices are taken as they are, 12.5 staying 12.5, unlike the order amounts, which are
    // divided by 100. The 0 and the -1 below must not turn into offers.
    plan.monthPrice = 12.5;
    plan.yearPrice = 0;
    plan.resetPrice = -1;
    const PlanItem item = PlanItem::fromModel(plan);
    EXPECT_EQ(item.prices, (std::vector<PricePlan>{{xboard::PlanPeriod::Monthly, 12.5}}));
    // The fraction is cut off, not rounded: 99.9 becomes 99.
    EXPECT_EQ(item.transferEnableGb, 99);
    XbPagedList<PricePlan> page{item.prices, 1, 20, 1};
    EXPECT_EQ(
        page.text("PricePlan"),
        "XbPagedList<PricePlan>(items: [PricePlan(period: monthly, amountYuan: 12.5)], page: 1, "
        "pageSize: 20, total: 1)");
}

TEST(DomainModels, MoneyBecomesYuanAndFixedFeesAreDropped)
{
    xboard::PaymentMethodModel method;
    method.id = "3";
    method.handlingFeeFixed = 100;
    method.handlingFeePercent = 1.5;
    const PaymentMethodItem item = PaymentMethodItem::fromModel(method);
    // The fixed fee of 100 is deliberately expected as 0, while the percentage passes through
    // unchanged.
    EXPECT_EQ(item.feeFixedYuan, 0);
    EXPECT_EQ(item.feePercent, 1.5);

    xboard::CouponModel coupon;
    coupon.code = "PANEL";
    coupon.value = 500;
    // The code in the model wins over the one that was asked for.
    EXPECT_EQ(CouponInfo::fromModel("asked", coupon).code, "asked");

    xboard::InviteInfoModel invite;
    // Neither code may be offered: the first has its status set to true and the second is blank,
    // so the result holds no invite code.
    invite.codes = {{}, {}};
    invite.codes[0].code = "USED";
    invite.codes[0].status = true;
    invite.codes[1].code = " ";
    invite.stat = {3, 1200, 300};
    xboard::UserModel user;
    user.commissionBalance = 1234;
    const XbInviteInfo info = XbInviteInfo::fromModels(invite, user);
    EXPECT_EQ(info.inviteCode, std::nullopt);
    EXPECT_EQ(info.registeredUsers, 3);
    EXPECT_EQ(info.totalCommissionYuan, 12);
    EXPECT_EQ(info.pendingCommissionYuan, 3);
    EXPECT_EQ(info.commissionRatePercent, 0);
    // An exact comparison of doubles works because 1234 divided by 100 rounds to the same double
    // as the literal 12.34; a conversion that multiplies by 0.01 need not give it.
    EXPECT_EQ(info.commissionBalanceYuan, 12.34);

    xboard::NoticeModel notice;
    notice.createdAt = 0;
    // A creation time of 0 is replaced by the time passed in.
    EXPECT_EQ(XbNotice::fromModel(notice, kNow).createdAt, kNow);
}

} // namespace
} // namespace xbpanel
