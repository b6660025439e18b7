/*
 * Checks how the plan list page turns the panel's plans into cards, and what it does on failure,
 * on an empty list and on hurried taps. Most tests build plans with planJson(), wrap them with
 * plansAnswer(), script that for the fetch route and then mount the page at a chosen width with
 * showAt(). The script has to be in place before the page is shown, since showing it starts the
 * load. The test of competing retries uses its own view, container and scripted service, because
 * it must decide which of two open requests is answered first.
 */
#include "app/xboard/pages/plans/plan_list_page.h"

#include "app/xboard/pages/plans/plan_detail_page.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"
#include "tests/support/panel/scripted_xboard_service.h"

#include "toolkit/widgets/layout_components.h"

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kPlanFetchRoute[] = "GET /api/v1/user/plan/fetch";

// A plan as the panel lists it, its prices in cents under the keys given, in the order given.
Json planJson(int id, const std::string& name, const std::string& content,
              const std::vector<std::pair<std::string, int>>& cents)
{
    Json plan = TestPanel::defaultBody(kPlanFetchRoute)["data"][0];
    // The template's own prices go first, so a plan carries exactly the prices the caller lists. A
    // reset-only plan would otherwise still have a monthly or yearly one.
    for (const char* key : {"onetime_price", "month_price", "quarter_price", "half_year_price",
                            "year_price", "two_year_price", "three_year_price", "reset_price"})
        plan.erase(key);
    // The caller's prices are inserted before the remaining template fields, which lets a test
    // list the yearly price ahead of the monthly one.
    Json ordered = Json::object();
    for (const auto& [key, value] : cents)
        ordered[key] = value;
    for (auto& [key, value] : plan.items())
        ordered[key] = value;
    // Set after the copy, which would otherwise put the template's id, name and content back.
    ordered["id"] = id;
    ordered["name"] = name;
    ordered["content"] = content;
    return ordered;
}

// An empty array is a valid argument and stands for a successful answer with nothing on sale.
Script plansAnswer(const Json& plans)
{
    return Script::json(Json{{"status", "success"}, {"data", plans}});
}

class PlanListPageTest : public testing::PanelPageFixture {
protected:
    // Wider than every width passed to showAt(), so the box and not the window decides the page's
    // layout.
    PlanListPageTest() : PanelPageFixture({1000, 900}) {}

    // The page at a content width, at the window's top left.
    void showAt(double width)
    {
        show([width](reactive::Container& c) {
            // Align lets the box keep its own width instead of being stretched to the window.
            return std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(width, 900, std::make_shared<PlanListPage>(c)),
                toolkit::Alignment::topLeft);
        });
    }
};

TEST_F(PlanListPageTest, ACardLeadsWithItsShortestPeriodAndShowsTheDescriptionsLines)
{
    // The first plan lists its yearly price before the monthly one, so a card that simply took the
    // first price would show the wrong period.
    panel.script(
        kPlanFetchRoute,
        plansAnswer(Json::array({planJson(1, "标准版", "<p> 不限速 </p><p>全球节点</p>",
                                          {{"year_price", 15000}, {"month_price", 1500}}),
                                 planJson(2, "流量包", "<div><br/></div>", {{"reset_price", 500}}),
                                 planJson(3, "入门版", "", {{"quarter_price", 1250}}),
                                 planJson(4, "体验版", "", {{"month_price", 999}})})));
    showAt(600);
    ASSERT_TRUE(waitForText(QStringLiteral("流量包")));
    // Prices arrive in cents and lose trailing zeros: 1500 reads ¥15, 1250 reads ¥12.5 and 999
    // reads ¥9.99.
    EXPECT_TRUE(shows(QStringLiteral("¥15 /月")));
    EXPECT_TRUE(shows(QStringLiteral("¥12.5 /季")));
    EXPECT_TRUE(shows(QStringLiteral("¥9.99 /月")));
    // Each paragraph becomes a line of its own, with the spaces around its text removed.
    EXPECT_TRUE(shows(QStringLiteral("不限速\n全球节点")));
    EXPECT_TRUE(shows(QStringLiteral("选择套餐")));
    // The reset-only plan has neither a price nor a description line.
    for (const test_support::ShownText& shown : test_support::shownTexts(*view)) {
        EXPECT_FALSE(shown.text.endsWith(QStringLiteral(" /次"))) << shown.text.toStdString();
        // Markup without any words, like the second plan's, must not leave an empty text on the
        // card.
        EXPECT_FALSE(shown.text.trimmed().isEmpty());
    }
}

TEST_F(PlanListPageTest, TwoCardsShareARowFromSevenHundredPixels)
{
    panel.script(kPlanFetchRoute,
                 plansAnswer(Json::array({planJson(1, "标准版", "", {{"month_price", 1500}}),
                                          planJson(2, "高级版", "", {{"month_price", 3000}})})));
    // The limit and one pixel below it, so the test fails if the switch moves either way.
    for (const double width : {700.0, 699.0}) {
        SCOPED_TRACE(width);
        showAt(width);
        ASSERT_TRUE(waitForText(QStringLiteral("高级版")));
        const auto first = text(QStringLiteral("标准版"));
        const auto second = text(QStringLiteral("高级版"));
        ASSERT_TRUE(first && second);
        // Cards in one row have names at the same height, to within a pixel. The comparison
        // demands a shared row at 700 and separate rows at 699.
        EXPECT_EQ(std::abs(first->bounds.center().y() - second->bounds.center().y()) < 1,
                  width >= 700);
    }
}

TEST_F(PlanListPageTest, AFailedLoadShowsThePanelsWordsWithARetry)
{
    // Queued, so it answers the first load only; the script set afterwards answers the retry.
    panel.queue(kPlanFetchRoute, Script::refusal(400, "套餐暂不可用"));
    showAt(600);
    ASSERT_TRUE(waitForText(QStringLiteral("套餐暂不可用")));
    panel.script(kPlanFetchRoute,
                 plansAnswer(Json::array({planJson(1, "标准版", "", {{"month_price", 1500}})})));
    ASSERT_TRUE(tapText(QStringLiteral("重试")));
    EXPECT_TRUE(waitForText(QStringLiteral("标准版")));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("正在刷新服务，请稍候…")));
}

// Two retries in flight at once need answers in a chosen order, which a scripted service gives.
TEST(PlanListRetries, OnlyTheLatestRetryShowsItsPlansAndEndsTheBanner)
{
    auto service = std::make_shared<xbpanel::testing::ScriptedXboardService>();
    // The first load has to fail, because the retry button appears only then.
    service->plans.fail(xboard::NetworkError{"down", xboard::NetworkErrorKind::Unknown});
    const QSizeF size(600, 900);
    toolkit::HeadlessView view(size);
    {
        // The overrides fix the service and the signed-in state, so the page loads from the
        // scripted service without any panel. The container runs on the view's timers and
        // therefore lives in a block that ends before the view does.
        reactive::Container container(
            {xboardServiceProvider.overrideWithValue(
                 std::shared_ptr<client::XboardService>(service)),
             authStateProvider.overrideWithValue(AuthState::Authenticated),
             bootstrapReadyProvider.overrideWithValue(false)},
            view.timers());
        toolkit::NavigatorOptions options;
        const toolkit::ComponentPtr page = std::make_shared<PlanListPage>(container);
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
        view.setContent(std::make_shared<lumiq::ViewScope>(
            size, false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(),
                std::make_shared<toolkit::Navigator>(std::move(options)))));
        // Three rounds, 1200 ms of view time in all, so that work started by one round can finish
        // in the next.
        const auto settle = [&view] {
            for (int i = 0; i < 3; ++i) {
                test_support::drainIdle({&view.timers()});
                view.advance(std::chrono::milliseconds(400));
            }
        };
        const auto shows = [&view](const QString& wanted) {
            for (const test_support::ShownText& shown : test_support::shownTexts(view))
                if (shown.text == wanted)
                    return true;
            return false;
        };
        settle();
        std::optional<QPointF> retry;
        for (const test_support::ShownText& shown : test_support::shownTexts(view))
            if (shown.text == QStringLiteral("重试"))
                retry = shown.bounds.center();
        ASSERT_TRUE(retry);

        // Both answers are reserved before the taps and are taken in order: the first tap gets
        // first, the second gets second.
        auto first = service->plans.hold();
        auto second = service->plans.hold();
        // Both presses land before the page redraws.
        view.tap(*retry);
        view.tap(*retry);
        settle();
        // The failed first load and the two retries.
        ASSERT_EQ(service->plans.calls(), 3);
        PlanItem old;
        old.name = "旧套餐";
        // The older retry answers while the newer one is still open. Its plans must not appear,
        // and the banner must stay because the latest request has not finished.
        first.complete(XbResult<std::vector<PlanItem>>::success({old}));
        settle();
        EXPECT_FALSE(shows(QStringLiteral("旧套餐")));
        EXPECT_TRUE(shows(QStringLiteral("正在刷新服务，请稍候…")));

        PlanItem current;
        current.name = "标准版";
        second.complete(XbResult<std::vector<PlanItem>>::success({current}));
        settle();
        EXPECT_TRUE(shows(QStringLiteral("标准版")));
        EXPECT_FALSE(shows(QStringLiteral("正在刷新服务，请稍候…")));
        // The view outlives the container, so the page built on that container is taken down
        // before the block ends.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.pump();
    }
}

TEST_F(PlanListPageTest, ADoubleTapOnACardOpensOnePlanPage)
{
    panel.script(kPlanFetchRoute,
                 plansAnswer(Json::array({planJson(1, "标准版", "", {{"month_price", 1500}})})));
    showAt(600);
    ASSERT_TRUE(waitForText(QStringLiteral("标准版")));
    const auto card = text(QStringLiteral("标准版"));
    ASSERT_TRUE(card);
    // Both taps use the position measured beforehand, with no redraw between them, so the second
    // reaches the card before the new page covers it.
    view->tap(card->bounds.center());
    view->tap(card->bounds.center());
    ASSERT_TRUE(waitForText(QStringLiteral("选择计费周期")));
    tester->pumpAndSettle();
    // Counts mounted pages, since two pages stacked on each other could look like one.
    EXPECT_EQ(mounted<PlanDetailPage>(), 1);
}

TEST_F(PlanListPageTest, NoPlansOnSaleSaysSo)
{
    panel.script(kPlanFetchRoute, plansAnswer(Json::array()));
    showAt(600);
    EXPECT_TRUE(waitForText(QStringLiteral("暂无可购买套餐")));
    EXPECT_FALSE(shows(QStringLiteral("选择套餐")));
}

} // namespace
} // namespace xbpanel
