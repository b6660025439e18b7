#include "app/xboard/shell/sheets/login_sheet.h"

#include "app/xboard/services/endpoints/endpoint_race_controller.h"
#include "app/xboard/shell/sheets/xb_line_check_box.h"
#include "app/xboard/shell/sheets/xb_sheet_glyphs.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "tests/app/xboard/shell/sheets/account_sheet_fixture.h"

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kLoginRoute[] = "POST /api/v1/passport/auth/login";

class LoginSheetTest : public testing::AccountSheetFixture {
protected:
    void openLogin()
    {
        open([this](toolkit::BuildContext&) { return std::make_shared<LoginSheet>(container); });
    }
    void fillIn(const QString& email = QStringLiteral("alice@example.com"),
                const QString& password = QStringLiteral("secret-123"))
    {
        type(QStringLiteral("邮箱账号"), email);
        type(QStringLiteral("密码"), password);
    }
    [[nodiscard]] int logins() const { return panel.hits(kLoginRoute); }

    // The line box's colour and the glyph at its start, when it is shown.
    struct LineBoxLook {
        toolkit::Color color;
        lumiq::GlyphPtr glyph;
    };
    [[nodiscard]] std::optional<LineBoxLook> lineBox()
    {
        const auto boxes = stage.all<XbLineCheckBox>();
        if (boxes.empty())
            return std::nullopt;
        for (const auto& [icon, element] : stage.all<lumiq::GlyphIcon>())
            if (icon->glyph() == xbInfoGlyph() || icon->glyph() == xbCheckCircleGlyph())
                return LineBoxLook{*icon->options().color, icon->glyph()};
        return LineBoxLook{};
    }
    // Holds the panel's answer until the sheet was closed, then lets it through.
    void closeWhileTheLoginRuns(Script answer)
    {
        markReady();
        answer.hang = true;
        panel.queue(kLoginRoute, answer);
        openLogin();
        fillIn();
        ASSERT_TRUE(stage.tapText(QStringLiteral("登录")));
        ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
        EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticating);
        stage.view->tap({10, 10});
        stage.tester.pumpAndSettle();
        ASSERT_TRUE(closed->done);
        panel.releaseHangs();
    }
    [[nodiscard]] toolkit::Color errorColor()
    {
        return toolkit::Color(lumiq::colorSchemeOf(*stage.page).error);
    }
};

TEST_F(LoginSheetTest, TheButtonWaitsForThePanelToBootAndThenLogsIn)
{
    openLogin();
    EXPECT_TRUE(stage.shows(QStringLiteral("登录 MyClient")));
    EXPECT_TRUE(stage.shows(QStringLiteral("登录后同步你的专属节点")));
    fillIn();
    ASSERT_TRUE(stage.tapText(QStringLiteral("准备中…")));
    stage.tester.pumpAndSettle();
    EXPECT_EQ(logins(), 0);

    markReady();
    stage.view->pump();
    EXPECT_FALSE(stage.shows(QStringLiteral("准备中…")));
    ASSERT_TRUE(stage.tapText(QStringLiteral("登录")));
    ASSERT_TRUE(waitFor([this] { return closed->done; }));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    EXPECT_EQ(logins(), 1);
}

TEST_F(LoginSheetTest, EnterInAFieldLogsInOnceThePanelHasBooted)
{
    openLogin();
    fillIn();
    stage.view->pressKey(Qt::Key_Return);
    stage.tester.pumpAndSettle();
    EXPECT_EQ(logins(), 0) << "Enter does nothing while the button waits";

    markReady();
    stage.view->pump();
    stage.view->pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return closed->done; }));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    EXPECT_EQ(logins(), 1);
}

TEST_F(LoginSheetTest, AnEmailOfSpacesAsksForBothFieldsAndSendsNothing)
{
    markReady();
    openLogin();
    fillIn(QStringLiteral("   "), QStringLiteral("secret-123"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("登录")));
    EXPECT_TRUE(stage.shows(QStringLiteral("请输入邮箱和密码")));
    test_support::drainIdle({&stage.view->timers()});
    EXPECT_EQ(logins(), 0);
    EXPECT_TRUE(isOpen());
}

TEST_F(LoginSheetTest, TwoQuickTapsSendOneLogin)
{
    markReady();
    Script slow = Script::json(TestPanel::defaultBody(kLoginRoute));
    slow.delayMs = 300;
    panel.queue(kLoginRoute, slow);
    openLogin();
    fillIn();
    const QPointF button = stage.text(QStringLiteral("登录"))->bounds.center();
    stage.view->tap(button);
    stage.view->pump();
    stage.view->tap(button);
    stage.view->pump();
    ASSERT_TRUE(waitFor([this] { return closed->done; }));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    EXPECT_EQ(logins(), 1);
    // The e-mail went out trimmed and in lower case.
    EXPECT_EQ(panel.requests(kLoginRoute).front().jsonBody().value("email", ""),
              "alice@example.com");
}

TEST_F(LoginSheetTest, ARefusalShowsItsTextInTheErrorBox)
{
    markReady();
    panel.queue(kLoginRoute, Script::refusal(400, "password incorrect"));
    openLogin();
    fillIn();
    ASSERT_TRUE(stage.tapText(QStringLiteral("登录")));
    ASSERT_TRUE(waitForText(QStringLiteral("邮箱或密码错误")));
    EXPECT_FALSE(lineBox());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
}

TEST_F(LoginSheetTest, AConnectionFailureOffersALineReCheckThatEditsOvertake)
{
    markReady();
    panel.script(kLoginRoute, Script::text(502, "bad gateway"));
    openLogin();
    fillIn();
    ASSERT_TRUE(stage.tapText(QStringLiteral("登录")));
    ASSERT_TRUE(waitForText(QStringLiteral("暂时无法连接登录服务，可重新检测线路。")));
    ASSERT_TRUE(lineBox());
    EXPECT_EQ(lineBox()->color, errorColor());
    EXPECT_EQ(lineBox()->glyph, xbInfoGlyph());
    // The error box stays empty: the message is the line box's.
    EXPECT_TRUE(stage.all<lumiq::GlyphIcon>().size() > 0);
    for (const auto& [icon, element] : stage.all<lumiq::GlyphIcon>())
        EXPECT_NE(icon->glyph(), xbErrorOutlineGlyph());

    // Without a race controller the check ends at once.
    ASSERT_TRUE(stage.tapText(QStringLiteral("重新检测")));
    EXPECT_TRUE(stage.shows(QStringLiteral("暂未找到可用线路，请稍后重试或向客服反馈。")));

    // A controller whose one candidate answers healthy after a second of the virtual clock.
    EndpointRaceController controller(
        [this](std::string) -> QCoro::Task<bool> {
            co_await stage.view->timers().sleep(1s);
            co_return true;
        },
        {}, stage.view->timers());
    controller.setApiCandidates({{"https://api.second.invalid"}});
    container.notifier(injectedRaceControllerProvider)->set(&controller);
    stage.view->pump();

    const int loginsBefore = logins();
    ASSERT_TRUE(stage.tapText(QStringLiteral("重新检测")));
    EXPECT_TRUE(stage.shows(QStringLiteral("检测中…")));
    EXPECT_TRUE(stage.shows(QStringLiteral("正在检测可用线路，请稍候…")));
    // Checking holds the login button.
    EXPECT_TRUE(stage.tapText(QStringLiteral("登录")));
    stage.view->advance(1100ms);
    test_support::drainIdle({&stage.view->timers()});
    stage.view->pump();
    ASSERT_TRUE(stage.shows(QStringLiteral("线路已更新，请重新登录。")));
    EXPECT_EQ(lineBox()->color, kXbLineOkColor);
    EXPECT_EQ(lineBox()->glyph, xbCheckCircleGlyph());
    EXPECT_EQ(controller.currentApi(), "https://api.second.invalid");
    EXPECT_EQ(logins(), loginsBefore);

    // One typed character makes the found line stale.
    type(QStringLiteral("邮箱账号"), QStringLiteral("x"));
    EXPECT_TRUE(stage.shows(QStringLiteral("账号或连接状态已变化，请重新检测线路。")));
    EXPECT_EQ(lineBox()->color, errorColor());

    // An edit during a re-check drops its result.
    ASSERT_TRUE(stage.tapText(QStringLiteral("重新检测")));
    EXPECT_TRUE(stage.shows(QStringLiteral("检测中…")));
    type(QStringLiteral("邮箱账号"), QStringLiteral("y"));
    stage.view->advance(1100ms);
    test_support::drainIdle({&stage.view->timers()});
    stage.view->pump();
    EXPECT_TRUE(stage.shows(QStringLiteral("账号或连接状态已变化，请重新检测线路。")));
    EXPECT_FALSE(stage.shows(QStringLiteral("线路已更新，请重新登录。")));
    container.notifier(injectedRaceControllerProvider)->set(nullptr);
}

TEST_F(LoginSheetTest, ItsLinksOpenRegistrationAndResetInItsPlace)
{
    struct Case {
        const char* name;
        QString link;
        QString title;
    };
    const Case cases[] = {
        {"registration", QStringLiteral("注册账号"), QStringLiteral("注册")},
        {"reset", QStringLiteral("忘记密码？"), QStringLiteral("通过注册邮箱验证身份并设置新密码")},
    };
    markReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openLogin();
        ASSERT_TRUE(stage.tapText(c.link));
        stage.tester.pumpAndSettle();
        EXPECT_TRUE(closed->done);
        EXPECT_FALSE(stage.shows(QStringLiteral("登录 MyClient")));
        EXPECT_TRUE(stage.shows(c.title));
        stage.view->tap({10, 10});
        stage.tester.pumpAndSettle();
        EXPECT_FALSE(stage.shows(c.title));
    }
}

TEST_F(LoginSheetTest, ALoginAcceptedAfterItsSheetClosedStillSignsIn)
{
    closeWhileTheLoginRuns(Script::json(TestPanel::defaultBody(kLoginRoute)));
    ASSERT_TRUE(
        waitFor([this] { return container.read(authStateProvider) == AuthState::Authenticated; }));
}

TEST_F(LoginSheetTest, ALoginRefusedAfterItsSheetClosedEndsQuietly)
{
    closeWhileTheLoginRuns(Script::refusal(400, "password incorrect"));
    ASSERT_TRUE(waitFor(
        [this] { return container.read(authStateProvider) == AuthState::Unauthenticated; }));
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(stage.shows(QStringLiteral("邮箱或密码错误")));
}

} // namespace
} // namespace xbpanel
