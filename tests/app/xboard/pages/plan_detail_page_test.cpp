/*
 * Drives the plan detail page against a scripted test panel and checks both what it paints and
 * which requests it sends. open() mounts the page for a hand-built PlanItem and then loads the
 * user's profile, because a submit is judged against the plan that profile reports as running.
 * Answers other than the defaults are scripted or queued before the tap that asks for them. Tests
 * with a held answer keep one order: tap, wait until one request hangs, make the change, release,
 * wait until none hangs, and only then look at the page.
 */
#include "app/xboard/pages/plans/plan_detail_page.h"

#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/widgets/xb_html_view.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

namespace xbpanel {
namespace {

using P = xboard::PlanPeriod;
using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

// Method and path together form the key under which answers are scripted and hits are counted.
constexpr char kDetailCouponRoute[] = "POST /api/v1/user/coupon/check";
constexpr char kDetailOrderRoute[] = "POST /api/v1/user/order/save";
constexpr char kDetailProfileRoute[] = "GET /api/v1/user/getSubscribe";

// Id 1 is the plan the panel's default profile runs, so it counts as the same plan on a submit; id
// 2 counts as a different one. The names differ so that the replacement question can be seen to
// show both.
PlanItem planOf(long long id, std::vector<PricePlan> prices, std::string content = {})
{
    PlanItem plan;
    plan.id = id;
    plan.name = id == 1 ? "基础套餐" : "高级套餐";
    plan.description = std::move(content);
    // The wide layout test finds the plan's column by this number, painted as "200 GB".
    plan.transferEnableGb = 200;
    plan.prices = std::move(prices);
    return plan;
}

// Monthly 10, quarterly 30 and yearly 96: the page opens on yearly, which saves 20 %.
const PlanItem& premiumPlan()
{
    // Twelve months at 10 cost 120, so 96 saves 24, which is 20 %. Three months at 10 cost 30,
    // exactly the quarterly price, so that saving is 0 %.
    static const PlanItem kPlan =
        planOf(2, {{P::Monthly, 10}, {P::Quarterly, 30}, {P::Yearly, 96}});
    return kPlan;
}

class PlanDetailPageTest : public testing::PanelPageFixture {
protected:
    // The default width of 600 gives the narrow layout, the one with a 返回 button; a derived
    // fixture passes its own size for the wide one.
    explicit PlanDetailPageTest(QSizeF window = {600, 1300}) : PanelPageFixture(window) {}

    // May be called again within one test to show a fresh page in the same container, so provider
    // state and the panel's hit counts carry over between calls.
    void open(PlanItem plan, XbPlanPurpose purpose = XbPlanPurpose::Buy)
    {
        show([this, plan, purpose](reactive::Container& c) {
            // The link callback records the URL and reports success instead of opening anything,
            // so a test reads the taps back from opened.
            return std::make_shared<PlanDetailPage>(c, plan, purpose, [this](const QUrl& url) {
                opened.push_back(url);
                return true;
            });
        });
        // The current plan is known before the user can submit.
        (void)test_support::resultOf(container.future(userProfileProvider));
        tester->pumpAndSettle();
    }
    // The current plan as the panel reports it.
    void runningPlan(const std::function<void(Json&)>& change)
    {
        // Starts from the default body and hands out only its data object, so fields the caller
        // leaves alone keep their default values. A profile that is already loaded does not change
        // by this; the provider has to be invalidated as well.
        Json body = TestPanel::defaultBody(kDetailProfileRoute);
        change(body["data"]);
        panel.script(kDetailProfileRoute, Script::json(body));
    }
    // Returns whether the text could be entered. It settles first, so the page has already reacted
    // to the edit when the caller looks.
    bool typeCoupon(const QString& code)
    {
        const bool typed = replaceFieldText(code);
        tester->pumpAndSettle();
        return typed;
    }

    std::vector<QUrl> opened;
};

TEST_F(PlanDetailPageTest, OpensOnYearlyWithItsSavingAndAPeriodTapChangesTheAmounts)
{
    open(premiumPlan());
    EXPECT_TRUE(shows(QStringLiteral("选择计费周期")));
    EXPECT_TRUE(shows(QStringLiteral("省 20%")));
    EXPECT_EQ(count(QStringLiteral("¥96.00")), 3) << "the tile, the subtotal and the total";
    // Quarterly at three months' price saves nothing, and monthly never shows a saving.
    EXPECT_EQ(count(QStringLiteral("省 0%")), 0);
    ASSERT_TRUE(tapText(QStringLiteral("季付")));
    tester->pumpAndSettle();
    // The quarterly tile, the subtotal and the total must now agree on 30.
    EXPECT_EQ(count(QStringLiteral("¥30.00")), 3);
    EXPECT_TRUE(shows(QStringLiteral("返回")));
}

TEST_F(PlanDetailPageTest, APlanWithoutAPurchasablePeriodOffersNoOrder)
{
    // Neither price makes a period to buy: the traffic reset has a price but is no billing period,
    // and monthly is a period priced at 0.
    open(planOf(2, {{P::ResetTraffic, 5}, {P::Monthly, 0}}));
    EXPECT_TRUE(shows(QStringLiteral("暂无可购买周期，请选择其他套餐或联系客服")));
    EXPECT_FALSE(shows(QStringLiteral("提交订单")));
    EXPECT_FALSE(shows(QStringLiteral("¥5.00")));
}

TEST_F(PlanDetailPageTest, ABlankCouponIsRefusedWithoutAskingThePanel)
{
    open(premiumPlan());
    // Three spaces rather than an empty field, so the page has to look past whitespace. Zero hits
    // below show that the refusal is its own.
    ASSERT_TRUE(typeCoupon(QStringLiteral("   ")));
    ASSERT_TRUE(tapText(QStringLiteral("验证")));
    tester->pumpAndSettle();
    EXPECT_TRUE(shows(QStringLiteral("请输入优惠码")));
    EXPECT_EQ(panel.hits(kDetailCouponRoute), 0);
}

TEST_F(PlanDetailPageTest, AnAppliedCouponShowsItsDiscountUntilTheCodeOrThePeriodChanges)
{
    open(premiumPlan());
    // The edit has to come first. It leaves the page on yearly, so the second pass sees 96 - 5 =
    // 91 again; after a switch to quarterly the total would be 30 - 5 = 25 and the check for
    // ¥91.00 would fail.
    for (const char* change : {"edit", "period"}) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(typeCoupon(QStringLiteral("WELCOME")));
        ASSERT_TRUE(tapText(QStringLiteral("验证")));
        ASSERT_TRUE(waitForText(QStringLiteral("优惠券已应用")));
        tester->pumpAndSettle();
        EXPECT_TRUE(shows(QStringLiteral("-¥5.00")));
        EXPECT_TRUE(shows(QStringLiteral("¥91.00")));
        EXPECT_TRUE(shows(QStringLiteral("* 最终金额以提交订单后为准")));
        if (std::string(change) == "edit")
            ASSERT_TRUE(typeCoupon(QStringLiteral("WELCOM")));
        else
            ASSERT_TRUE(tapText(QStringLiteral("季付")));
        tester->pumpAndSettle();
        EXPECT_FALSE(shows(QStringLiteral("优惠券已应用")));
        EXPECT_FALSE(shows(QStringLiteral("优惠（预估）")));
    }
    const std::vector<xboard::testing::RecordedRequest> sent = panel.requests(kDetailCouponRoute);
    // One request for each tap on 验证. Neither the edit nor the period change asks the panel again.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].body.find("WELCOME"), std::string::npos) << sent[0].body;
}

TEST_F(PlanDetailPageTest, ACouponThePanelRefusesReadsInvalid)
{
    // The panel's reason differs from the text expected below, so the page must be showing its own
    // wording.
    panel.script(kDetailCouponRoute, Script::refusal(422, "优惠券不存在"));
    open(premiumPlan());
    ASSERT_TRUE(typeCoupon(QStringLiteral("NOPE")));
    ASSERT_TRUE(tapText(QStringLiteral("验证")));
    EXPECT_TRUE(waitForText(QStringLiteral("优惠码无效")));
}

TEST_F(PlanDetailPageTest, APeriodChangeDuringACheckStopsItsSpinnerAndDropsItsAnswer)
{
    Script held = Script::json(TestPanel::defaultBody(kDetailCouponRoute));
    held.hang = true;
    // A queued answer serves one request, and with hang set it stays open until releaseHangs().
    panel.queue(kDetailCouponRoute, held);
    open(premiumPlan());
    ASSERT_TRUE(typeCoupon(QStringLiteral("WELCOME")));
    ASSERT_TRUE(tapText(QStringLiteral("验证")));
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
    view->pump();
    // The button's label gives way to the spinner, so a missing 验证 means the check is still
    // running.
    EXPECT_FALSE(shows(QStringLiteral("验证")));
    ASSERT_TRUE(tapText(QStringLiteral("月付")));
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("验证")));
    panel.releaseHangs();
    // Without this wait the checks below could pass merely because the late answer had not left
    // yet.
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 0; }));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("优惠券已应用")));
    // Tile, subtotal and total all read the plain monthly price. A discount of 5 from the late
    // answer would have moved the total away from 10.
    EXPECT_EQ(count(QStringLiteral("¥10.00")), 3);
}

TEST_F(PlanDetailPageTest, ALinkInTheDescriptionOpensAgainstTheEndpointOfTheTap)
{
    // The page is built under one endpoint and tapped under another. The link is relative, so its
    // host tells which endpoint was used to resolve it.
    container.notifier(apiEndpointProvider)->set("https://old.example.com");
    open(planOf(2, {{P::Monthly, 10}}, "<a href=\"/#/plan\">套餐页面详情链接</a>"));
    container.notifier(apiEndpointProvider)->set("https://panel.example.com");
    const auto html = boxOf<XbHtmlView>([](const XbHtmlView&) { return true; });
    ASSERT_TRUE(html);
    // A small offset from the corner lands on the first line of text, which is the link.
    view->tap(html->topLeft() + QPointF(12, 8));
    view->pump();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].host(), QStringLiteral("panel.example.com"));
}

TEST_F(PlanDetailPageTest, ADifferentPlanWhileTheCurrentRunsAsksFirstAndADismissalLeavesTheButton)
{
    open(premiumPlan());
    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("确认更换套餐？")));
    EXPECT_TRUE(shows(QStringLiteral("基础套餐")));
    EXPECT_TRUE(shows(QStringLiteral("高级套餐")));
    // A tap outside the dialog.
    view->tap(QPointF(8, 8));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("确认更换套餐？")));
    EXPECT_EQ(panel.hits(kDetailOrderRoute), 0);

    // The dismissed question must leave the button usable: the same tap asks again, and only the
    // confirmed answer sends the one order.
    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("确认更换")));
    ASSERT_TRUE(tapText(QStringLiteral("确认更换")));
    ASSERT_TRUE(waitForText(QStringLiteral("订单详情")));
    tester->pumpAndSettle();
    EXPECT_EQ(panel.hits(kDetailOrderRoute), 1);
    // The payment page took the detail's place.
    EXPECT_FALSE(shows(QStringLiteral("选择计费周期")));
}

TEST_F(PlanDetailPageTest, AnOrderThatReplacesNothingGoesStraightToPayment)
{
    // Each case takes away one condition for the replacement question: another plan id, a purchase
    // rather than a renewal, a plan not yet expired, a traffic allowance above zero, or a running
    // plan at all.
    struct Case {
        const char* name;
        long long planId;
        XbPlanPurpose purpose;
        std::function<void(Json&)> running;
    };
    const std::vector<Case> cases{
        {"the same plan", 1, XbPlanPurpose::Buy, [](Json&) {}},
        {"a renewal", 2, XbPlanPurpose::Renew, [](Json&) {}},
        {"an expired plan", 2, XbPlanPurpose::Buy, [](Json& s) { s["expired_at"] = 1600000000; }},
        {"no traffic", 2, XbPlanPurpose::Buy, [](Json& s) { s["transfer_enable"] = 0; }},
        {"no plan", 2, XbPlanPurpose::Buy, [](Json& s) { s["plan_id"] = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runningPlan(c.running);
        // The container is shared by all cases, so without this the page would judge the order
        // against the previous case's profile.
        container.invalidate(userProfileProvider);
        // Hits add up over the loop, so each case compares with the count before its own tap.
        const int before = panel.hits(kDetailOrderRoute);
        open(planOf(c.planId, {{P::Monthly, 10}}), c.purpose);
        ASSERT_TRUE(tapText(c.purpose == XbPlanPurpose::Renew ? QStringLiteral("确认续费")
                                                              : QStringLiteral("提交订单")));
        ASSERT_TRUE(waitForText(QStringLiteral("订单详情")));
        EXPECT_FALSE(shows(QStringLiteral("确认更换套餐？")));
        EXPECT_EQ(panel.hits(kDetailOrderRoute), before + 1);
    }
}

TEST_F(PlanDetailPageTest, ARefusedOrderToastsItsReasonAndStays)
{
    panel.script(kDetailOrderRoute, Script::refusal(400, "存在未付款订单"));
    open(planOf(1, {{P::Monthly, 10}}));
    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    // The toast joins the page's fixed prefix with the panel's own message.
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单失败：存在未付款订单")));
    EXPECT_TRUE(shows(QStringLiteral("选择计费周期")));
}

TEST_F(PlanDetailPageTest, AnUnconfirmedOrderToastsAndLeadsToTheOrderList)
{
    // Without an answer the page cannot know whether the order was made, so it leads to the list
    // where the user can look. The single hit below shows that it does not send the order again by
    // itself.
    panel.script(kDetailOrderRoute, Script::dropped());
    open(planOf(1, {{P::Monthly, 10}}));
    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("我的订单")));
    tester->pumpAndSettle();
    EXPECT_EQ(panel.hits(kDetailOrderRoute), 1);
    EXPECT_FALSE(shows(QStringLiteral("选择计费周期")));
}

// Runs an order whose answer arrives only after `change`, and checks that it changed nothing.
// The test panel releases every held answer at once, so each change has a test of its own.
class PlanOrderDroppedTest : public PlanDetailPageTest {
protected:
    void expectDroppedAfter(const std::function<void()>& change)
    {
        Script held = Script::json(TestPanel::defaultBody(kDetailOrderRoute));
        held.hang = true;
        panel.queue(kDetailOrderRoute, held);
        // Plan 1 is the running plan, so the tap sends the order at once, with no question in
        // between.
        open(planOf(1, {{P::Monthly, 10}}));
        ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
        ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
        change();
        panel.releaseHangs();
        ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 0; }));
        tester->pumpAndSettle();
        tester->pumpAndSettle();
        // Every way an answer could show is ruled out: success opens 订单详情, an unconfirmed order
        // opens 我的订单, and a failure raises the toast.
        EXPECT_TRUE(shows(QStringLiteral("选择计费周期")));
        EXPECT_FALSE(shows(QStringLiteral("订单详情")));
        EXPECT_FALSE(shows(QStringLiteral("我的订单")));
        EXPECT_FALSE(shows(QStringLiteral("提交订单失败：请稍后重试")));
    }
};

TEST_F(PlanOrderDroppedTest, AfterASignOut)
{
    expectDroppedAfter([this] { signOut(); });
}

TEST_F(PlanOrderDroppedTest, AfterANewSignIn)
{
    // Someone is signed in again when the answer arrives, so being signed in is not enough; the
    // order belongs to the earlier session.
    expectDroppedAfter([this] {
        signOut();
        ASSERT_TRUE(signIn("panel-token-2"));
    });
}

TEST_F(PlanOrderDroppedTest, AfterTheServiceWasReplaced)
{
    // The session stays the same here and only the service is replaced, so a comparison of
    // sessions alone would let the old answer through.
    expectDroppedAfter([this] { container.invalidate(xboardServiceProvider); });
}

class PlanDetailWideTest : public PlanDetailPageTest {
protected:
    // The window is exactly kWideFrom wide, which tests that the limit itself already counts as
    // wide.
    PlanDetailWideTest() : PlanDetailPageTest({PlanDetailPage::kWideFrom, 900}) {}
};

TEST_F(PlanDetailWideTest, FromEightHundredFortyThePeriodsStandBesideThePlanWithoutABottomBar)
{
    open(premiumPlan());
    const auto name = text(QStringLiteral("200 GB"));
    const auto periods = text(QStringLiteral("选择计费周期"));
    const auto submit = text(QStringLiteral("提交订单"));
    ASSERT_TRUE(name && periods && submit);
    // Side by side means that the periods start to the right of the plan's traffic line and at
    // nearly the same height, within 40 pixels.
    EXPECT_GT(periods->bounds.left(), name->bounds.right());
    EXPECT_LT(std::abs(periods->bounds.top() - name->bounds.top()), 40);
    EXPECT_FALSE(shows(QStringLiteral("返回")));
}

} // namespace
} // namespace xbpanel
