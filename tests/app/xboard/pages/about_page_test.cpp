/*
 * Drives the about page with taps and checks its update button, its new-version badge and its
 * legal pages. A tap on the button goes through the real update checks to the scripted version
 * route of the test panel, and the result comes back as a toast and as a change to the
 * available-update holder, which the badge follows. The fixture fills the holders before it shows
 * the page and empties them before the objects they refer to are gone.
 */
#include "app/xboard/pages/about/xb_about_page.h"

#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

#include "toolkit/widgets/navigator.h"

namespace xbpanel {
namespace {

using xboard::testing::Script;
using xboard::testing::TestPanel;

// Method and path together form the key under which the panel takes a script and counts hits.
constexpr char kAboutVersionRoute[] = "GET /api/v1/guest/app/version";

// The about page over the real update checks, which ask the test panel through the signed-in
// client and a race that has settled on it.
class AboutPageTest : public testing::PanelPageFixture {
protected:
    // The base has to be set up first. The race then adopts the panel's own address, so the
    // version request goes there, and the holders are filled before the page that reads them is
    // shown.
    void SetUp() override
    {
        PanelPageFixture::SetUp();
        race.setApiCandidates({{panel.baseUrl()}});
        race.adoptEndpoint(panel.baseUrl());
        container.notifier(injectedRaceControllerProvider)->set(&race);
        container.notifier(manualUpdateChecksProvider)->set(checks);
        show([](reactive::Container& panel) { return std::make_shared<XbAboutPage>(panel); });
        ASSERT_TRUE(waitForText(QStringLiteral("检查更新")));
    }
    // The race holder carries a plain pointer to a member, so it is emptied here, before the
    // fixture's members are destroyed. The base goes first.
    void TearDown() override
    {
        PanelPageFixture::TearDown();
        container.notifier(manualUpdateChecksProvider)->set(nullptr);
        container.notifier(injectedRaceControllerProvider)->set(nullptr);
    }

    void answerVersion(Script script) { panel.script(kAboutVersionRoute, std::move(script)); }
    // Changes nothing but the code in the panel's usual answer. In these tests 43 counts as newer
    // and 42 as the current version.
    [[nodiscard]] static Script versionCode(int code)
    {
        records::Json body = TestPanel::defaultBody(kAboutVersionRoute);
        body["data"]["version_code"] = code;
        return Script::json(body);
    }
    // Places an offer straight into the holder, without a request, and pumps once so that the
    // badge is drawn.
    void offer(int code)
    {
        xboard::AppUpdateModel update;
        update.versionCode = code;
        update.versionName = "2.0.9";
        container.notifier(availableUpdateProvider)->set(update);
        view->pump();
    }
    [[nodiscard]] bool badgeShown() { return shows(QStringLiteral("🎉 有新版本啦")); }

    // This initialiser and the next run before SetUp(), so the base must already have its view and
    // container once it is constructed.
    EndpointRaceController race{
        [](std::string) -> QCoro::Task<bool> { co_return true; }, {}, view->timers()};
    std::shared_ptr<ContainerUpdateChecks> checks =
        std::make_shared<ContainerUpdateChecks>(container, view->timers());
};

TEST_F(AboutPageTest, TwoQuickTapsAskOnceAndANewerVersionIsShownAndOffered)
{
    answerVersion(versionCode(43));
    // The position is taken once, because the label disappears during the check and could not be
    // found for the second tap.
    const QPointF button = text(QStringLiteral("检查更新"))->bounds.center();
    view->tap(button);
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("检查更新"))) << "the button spins while it checks";
    view->tap(button);
    view->pump();

    ASSERT_TRUE(waitForText(QStringLiteral("立即更新")));
    EXPECT_EQ(panel.hits(kAboutVersionRoute), 1);
    ASSERT_TRUE(container.read(availableUpdateProvider).has_value());
    EXPECT_EQ(container.read(availableUpdateProvider)->versionCode, 43);
    EXPECT_TRUE(badgeShown());
}

// Each row starts from an offer of 44. An answer of 42 means there is nothing newer and withdraws
// it, while a failed check proves nothing and leaves both the offer and the badge.
TEST_F(AboutPageTest, ACheckSaysWhatItFoundAndOnlyANewerOrCurrentAnswerTouchesTheOffer)
{
    struct Case {
        const char* name;
        Script answer;
        const char* toast;
        bool offerKept;
    };
    // The failure goes last: the client then rests the route for a minute.
    const Case cases[] = {
        {"current", versionCode(42), "已是最新版本 ✓", false},
        {"failed", Script::refusal(500, "server error"), "检查失败，请稍后重试", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        offer(44);
        ASSERT_TRUE(badgeShown());
        answerVersion(row.answer);
        ASSERT_TRUE(tapText(QStringLiteral("检查更新")));
        ASSERT_TRUE(waitForText(QString::fromUtf8(row.toast)));
        EXPECT_TRUE(waitForText(QStringLiteral("检查更新")));
        EXPECT_EQ(container.read(availableUpdateProvider).has_value(), row.offerKept);
        EXPECT_EQ(badgeShown(), row.offerKept);
        EXPECT_FALSE(shows(QStringLiteral("立即更新")));
        tester->pumpAndSettle();
    }
}

// The missing client is noticed before anything is sent: the label stays, the panel has no hit and
// the earlier offer survives.
TEST_F(AboutPageTest, WithoutThePanelClientNothingIsAsked)
{
    offer(44);
    container.notifier(xboardSdkProvider)->set(nullptr);
    ASSERT_TRUE(tapText(QStringLiteral("检查更新")));
    EXPECT_TRUE(waitForText(QStringLiteral("服务未就绪，请稍后再试")));
    EXPECT_TRUE(shows(QStringLiteral("检查更新")));
    EXPECT_EQ(panel.hits(kAboutVersionRoute), 0);
    EXPECT_TRUE(badgeShown());
    container.notifier(xboardSdkProvider)->set(&sdk);
}

TEST_F(AboutPageTest, TheRowsOpenTheLegalPagesEachDatedUnderItsHeadingAndThePageRests)
{
    tester->pumpAndSettle();
    EXPECT_TRUE(view->isIdle()) << "no timer or frame is pending at rest";
    struct Case {
        const char* row;
        const char* firstLine;
    };
    for (const Case row : {Case{"免责声明", "一、服务性质"}, Case{"用户协议", "一、服务说明"},
                           Case{"隐私政策", "一、我们收集的信息"}}) {
        SCOPED_TRACE(row.row);
        ASSERT_TRUE(tapText(QString::fromUtf8(row.row)));
        tester->pumpAndSettle();
        const QString firstLine = QString::fromUtf8(row.firstLine);
        ASSERT_TRUE(shows(firstLine));
        const auto date = text(QStringLiteral("最近更新 2026-06-20"));
        ASSERT_TRUE(date);
        // The date has to end above the first section line, so finding both texts somewhere on the
        // page is not enough.
        EXPECT_LT(date->bounds.bottom(), text(firstLine)->bounds.top());
        view->pressKey(Qt::Key_Escape);
        tester->pumpAndSettle();
        EXPECT_FALSE(shows(firstLine));
        // The push guard lets a tap through only half a second after the last push.
        view->advance(std::chrono::milliseconds(600));
    }
}

} // namespace
} // namespace xbpanel
