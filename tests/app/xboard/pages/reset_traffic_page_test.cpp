/*
 * Runs the traffic reset page in a headless view and checks what it shows and what it sends. The
 * fixture tests set up the panel's answers first, then show the page, wait for a text and tap, so
 * that a request meets the answer meant for it. One test swaps the panel for a fake service,
 * because it needs a call that throws, and therefore builds its own view, container and navigator.
 * The wide layout has a fixture of its own, since the window size is fixed when the fixture is
 * constructed.
 */
#include "app/xboard/pages/plans/reset_traffic_page.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"
#include "tests/support/panel/scripted_xboard_service.h"

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kResetPlansRoute[] = "GET /api/v1/user/plan/fetch";
constexpr char kResetOrderRoute[] = "POST /api/v1/user/order/save";

class ResetTrafficPageTest : public testing::PanelPageFixture {
protected:
    void open(std::optional<std::string> planName = std::nullopt)
    {
        show([planName](reactive::Container& c) {
            return std::make_shared<ResetTrafficPage>(c, 1, planName);
        });
    }
    // The panel's plan 1 without its traffic reset price.
    void dropTheResetPrice()
    {
        // Starts from the panel's default answer and sets one key to null, so the missing price is
        // the only thing that can change the page.
        Json plans = TestPanel::defaultBody(kResetPlansRoute);
        plans["data"][0]["reset_price"] = nullptr;
        panel.script(kResetPlansRoute, Script::json(plans));
    }
};

TEST_F(ResetTrafficPageTest, TheOfferNamesTheListedPlanAndAnOrderReplacesThePage)
{
    open();
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单")));
    EXPECT_TRUE(shows(QStringLiteral("¥5.00")));
    EXPECT_TRUE(shows(QStringLiteral("一次性恢复 100 GB 流量")));
    EXPECT_TRUE(shows(QStringLiteral(
        "购买后立即重置当前套餐「基础套餐」的已用流量，恢复至 100 GB（套餐到期时间不变）。")));

    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("订单详情")));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("购买流量重置包")));
    const std::vector<xboard::testing::RecordedRequest> sent = panel.requests(kResetOrderRoute);
    // An assertion that ends the test, because the next line reads sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("reset_price"), std::string::npos) << sent[0].body;
}

TEST_F(ResetTrafficPageTest, APlanWithoutAResetPriceOffersOnlyTheWayBack)
{
    dropTheResetPrice();
    open("我的套餐");
    ASSERT_TRUE(waitForText(QStringLiteral("当前套餐不支持单独购买流量重置包")));
    tester->pumpAndSettle();
    EXPECT_TRUE(shows(QStringLiteral("返回")));
    EXPECT_FALSE(shows(QStringLiteral("提交订单")));
}

TEST_F(ResetTrafficPageTest, SigningOutLeavesOnlyTheAccountChangedState)
{
    Script held = Script::json(TestPanel::defaultBody(kResetPlansRoute));
    // A held answer keeps the load open until releaseHangs(), which lets the sign-out fall in the
    // middle of it.
    held.hang = true;
    panel.queue(kResetPlansRoute, held);
    open("我的套餐");
    // Without this wait the sign-out could come before the request, and no late answer would be
    // left to test.
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
    signOut();
    EXPECT_TRUE(waitForText(QStringLiteral("账号状态已变化")));
    // The plans that come afterwards change nothing.
    panel.releaseHangs();
    // The late answer has to leave the panel and the page has to settle before the checks below
    // mean anything; checked sooner, they would pass without the answer having come.
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 0; }));
    tester->pumpAndSettle();
    EXPECT_TRUE(shows(QStringLiteral("账号状态已变化")));
    EXPECT_FALSE(shows(QStringLiteral("提交订单")));
}

TEST_F(ResetTrafficPageTest, AnOrderWhoseAnswerWasLostLeadsToTheOrderListOnce)
{
    panel.script(kResetOrderRoute, Script::dropped());
    open("我的套餐");
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单")));
    ASSERT_TRUE(tapText(QStringLiteral("提交订单")));
    ASSERT_TRUE(waitForText(QStringLiteral("我的订单")));
    // With the answer lost, the client can't tell whether the order was saved. One hit shows that
    // the page did not send it a second time.
    EXPECT_EQ(panel.hits(kResetOrderRoute), 1);
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("购买流量重置包")));
}

// A service that throws needs a fake: the real one turns every failure into an answer.
TEST(ResetTrafficThrowingService, AnOrderCallThatThrowsLeadsToTheOrderListWithAWarning)
{
    // The test keeps its own pointer to the fake so that it can count the calls after the page is
    // done.
    auto service = std::make_shared<xbpanel::testing::ScriptedXboardService>();
    PlanItem plan;
    plan.id = 1;
    plan.name = "基础套餐";
    plan.prices = {{xboard::PlanPeriod::ResetTraffic, 5}};
    service->plans.answer(std::vector<PlanItem>{plan});
    service->orderCreation.raise("connection reset after the request was sent");
    const QSizeF size(600, 900);
    toolkit::HeadlessView view(size);
    {
        // Declared after the view whose timers it uses, so it is destroyed before them.
        reactive::Container container(
            {xboardServiceProvider.overrideWithValue(
                 std::shared_ptr<client::XboardService>(service)),
             authStateProvider.overrideWithValue(AuthState::Authenticated),
             bootstrapReadyProvider.overrideWithValue(false)},
            view.timers());
        toolkit::NavigatorOptions options;
        const toolkit::ComponentPtr page = std::make_shared<ResetTrafficPage>(container, 1);
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
        view.setContent(std::make_shared<lumiq::ViewScope>(
            size, false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(),
                std::make_shared<toolkit::Navigator>(std::move(options)))));
        // Three rounds move the view's clock by 3 × 400 = 1200 ms in all. Work drained in one
        // round may start motion that the next one finishes.
        const auto settle = [&view] {
            for (int i = 0; i < 3; ++i) {
                test_support::drainIdle({&view.timers()});
                view.advance(std::chrono::milliseconds(400));
            }
        };
        // Gives the centre of the first text that matches exactly, or nothing, so it serves both
        // as a tap target and as a test of presence.
        const auto find = [&view](const QString& wanted) -> std::optional<QPointF> {
            for (const test_support::ShownText& shown : test_support::shownTexts(view))
                if (shown.text == wanted)
                    return shown.bounds.center();
            return std::nullopt;
        };
        settle();
        const std::optional<QPointF> submit = find(QStringLiteral("提交订单"));
        ASSERT_TRUE(submit);
        view.tap(*submit);
        view.pump();
        // The failure reaches the page through queued microtasks, and the pump after them draws
        // the result. The warning is looked for here, before settle() moves the clock on.
        reactive::MicrotaskQueue::main().drain();
        view.pump();
        EXPECT_TRUE(find(QStringLiteral("订单结果暂未确认，请前往订单记录核对，勿重复提交。")));
        settle();
        EXPECT_TRUE(find(QStringLiteral("我的订单")));
        EXPECT_FALSE(find(QStringLiteral("购买流量重置包")));
        EXPECT_EQ(service->orderCreation.calls(), 1);
        // Unmounts the page while the container it was built on still exists.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.pump();
    }
}

class ResetTrafficWideTest : public testing::PanelPageFixture {
protected:
    // The window is exactly as wide as the threshold, the smallest width that must get the wide
    // layout.
    ResetTrafficWideTest() : PanelPageFixture({ResetTrafficPage::kWideFrom, 900}) {}
};

TEST_F(ResetTrafficWideTest, FromEightHundredFortyTheOfferIsNarrowedAndHoldsItsButton)
{
    show([](reactive::Container& c) { return std::make_shared<ResetTrafficPage>(c, 1); });
    ASSERT_TRUE(waitForText(QStringLiteral("提交订单")));
    tester->pumpAndSettle();
    const auto title = text(QStringLiteral("流量重置包"));
    const auto button = text(QStringLiteral("提交订单"));
    ASSERT_TRUE(title && button);
    // The margin left on each side when content of kWideWidth is centred in the window. A title
    // further left would mean that the offer was not narrowed.
    const double side = (ResetTrafficPage::kWideFrom - ResetTrafficPage::kWideWidth) / 2;
    EXPECT_GE(title->bounds.left(), side);
    // Right under the offer card, not at the window's foot.
    EXPECT_LT(button->bounds.bottom(), title->bounds.bottom() + 120);
}

} // namespace
} // namespace xbpanel
