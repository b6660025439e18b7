#include "app/xboard/shell/sheets/forgot_pwd_sheet.h"
#include "app/xboard/shell/sheets/register_sheet.h"

#include "app/xboard/widgets/xb_center_toast.h"

#include "lumiq_ui/popup/popup_menu.h"

#include "tests/app/xboard/shell/sheets/account_sheet_fixture.h"

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kAccountConfigRoute[] = "GET /api/v1/guest/comm/config";
constexpr char kAccountCodeRoute[] = "POST /api/v1/passport/comm/sendEmailVerify";
constexpr char kAccountRegisterRoute[] = "POST /api/v1/passport/auth/register";
constexpr char kAccountResetRoute[] = "POST /api/v1/passport/auth/forget";
constexpr char kAccountLoginRoute[] = "POST /api/v1/passport/auth/login";

class AccountCodeSheetTest : public testing::AccountSheetFixture {
protected:
    // The panel allows these e-mail domains, written as a panel might.
    void allowSuffixes(const Json& suffixes)
    {
        Json config = TestPanel::defaultBody(kAccountConfigRoute);
        config["data"]["email_whitelist_suffix"] = suffixes;
        panel.script(kAccountConfigRoute, Script::json(config));
    }
    void openRegistration()
    {
        open([this](toolkit::BuildContext&) { return std::make_shared<RegisterSheet>(container); });
        settleSuffixes();
    }
    void openReset()
    {
        open(
            [this](toolkit::BuildContext&) { return std::make_shared<ForgotPwdSheet>(container); });
        settleSuffixes();
    }
    // The suffix list loads from the panel once the sheet reads it.
    void settleSuffixes()
    {
        ASSERT_TRUE(waitFor([this] {
            const auto value = container.read(emailSuffixesProvider);
            return !value.isLoading();
        }));
        stage.view->pump();
    }
    void fillIn(const QString& email, const QString& code, const QString& password,
                const QString& passwordLabel = QStringLiteral("密码"))
    {
        type(QStringLiteral("邮箱账号"), email);
        if (!code.isEmpty())
            type(QStringLiteral("验证码"), code);
        type(passwordLabel, password);
    }
    void closeSheet()
    {
        stage.view->tap({10, 10});
        stage.tester.pumpAndSettle();
    }
};

TEST_F(AccountCodeSheetTest, TheSuffixDropDownShowsTheCleanListUntilAnAtIsTyped)
{
    markReady();
    allowSuffixes({" @Example.COM ", "example.com", "a b"});
    openRegistration();
    EXPECT_TRUE(stage.shows(QStringLiteral("注册")));
    ASSERT_TRUE(stage.tapText(QStringLiteral("@example.com")));
    stage.tester.pumpAndSettle();
    const auto menus = stage.all<lumiq::PopupMenu>();
    ASSERT_EQ(menus.size(), 1U);
    ASSERT_EQ(menus.front().first->items().size(), 1U);
    EXPECT_EQ(menus.front().first->items().front()->label, QStringLiteral("@example.com"));
    EXPECT_EQ(menus.front().first->items().front()->checked, true);
    stage.view->pressKey(Qt::Key_Escape);
    stage.tester.pumpAndSettle();

    type(QStringLiteral("邮箱账号"), QStringLiteral("bob@"));
    EXPECT_FALSE(stage.shows(QStringLiteral("@example.com")));
}

TEST_F(AccountCodeSheetTest, RegistrationChecksTheFormBeforeItSendsAnything)
{
    struct Case {
        const char* name;
        Json suffixes;
        QString email, code, password;
        QString message;
    };
    const Case cases[] = {
        {"another domain",
         {"example.com"},
         "bob@other.org",
         "123456",
         "password1",
         "请输入有效邮箱，允许的后缀：@example.com"},
        {"no domains, a bare name", Json::array(), "alice", "123456", "password1",
         "请输入完整有效的邮箱地址"},
        {"no code", {"example.com"}, "alice", "", "password1", "请完整填写邮箱、验证码和密码"},
        {"7 characters", {"example.com"}, "alice", "123456", "pass567", "密码至少需要 8 位"},
    };
    markReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        allowSuffixes(c.suffixes);
        container.invalidate(emailSuffixesProvider);
        openRegistration();
        fillIn(c.email, c.code, c.password);
        ASSERT_TRUE(stage.tapText(QStringLiteral("注册")));
        EXPECT_TRUE(stage.shows(c.message));
        closeSheet();
    }
    test_support::drainIdle({&stage.view->timers()});
    EXPECT_EQ(panel.hits(kAccountRegisterRoute), 0);
}

TEST_F(AccountCodeSheetTest, ARegistrationSendsTheComposedAddressAndSignsIn)
{
    markReady();
    allowSuffixes({"example.com"});
    openRegistration();
    // Blanks around the address go, the password's stay; 8 characters pass.
    fillIn(QStringLiteral(" alice "), QStringLiteral("123456"), QStringLiteral("pass 678"));
    // Enter in the password field, typed into last, submits as the button does.
    stage.view->pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return closed->done; })) << allTexts().join("|").toStdString();
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    ASSERT_EQ(panel.hits(kAccountRegisterRoute), 1);
    const Json sent = panel.requests(kAccountRegisterRoute).front().jsonBody();
    EXPECT_EQ(sent.value("email", ""), "alice@example.com");
    EXPECT_EQ(sent.value("email_code", ""), "123456");
    EXPECT_EQ(sent.value("password", ""), "pass 678");
    EXPECT_EQ(panel.hits(kAccountLoginRoute), 1);
}

TEST_F(AccountCodeSheetTest, ARegistrationWhoseLoginIsRefusedStaysOpen)
{
    markReady();
    allowSuffixes({"example.com"});
    panel.queue(kAccountLoginRoute, Script::refusal(400, "password incorrect"));
    openRegistration();
    fillIn(QStringLiteral("alice"), QStringLiteral("123456"), QStringLiteral("password1"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("注册")));
    ASSERT_TRUE(waitForText(QStringLiteral("注册成功，请手动登录")));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
}

TEST_F(AccountCodeSheetTest, ARegistrationThePanelDidNotConfirmSaysSo)
{
    markReady();
    allowSuffixes({"example.com"});
    panel.queue(kAccountRegisterRoute,
                Script::json({{"status", "success"}, {"data", Json::object()}}));
    openRegistration();
    fillIn(QStringLiteral("alice"), QStringLiteral("123456"), QStringLiteral("password1"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("注册")));
    ASSERT_TRUE(waitForText(QStringLiteral("操作结果尚未确认。请尝试登录确认账号是否已注册，"
                                           "勿立即重复注册。 如问题持续，请向客服反馈此问题。")))
        << allTexts().join("|").toStdString();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(panel.hits(kAccountLoginRoute), 0);
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
}

TEST_F(AccountCodeSheetTest, TheCodeButtonCountsDownEverySecondAndFreesItselfAtZero)
{
    markReady();
    allowSuffixes({"example.com"});
    openRegistration();
    type(QStringLiteral("邮箱账号"), QStringLiteral("alice"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("获取验证码")));
    ASSERT_TRUE(test_support::waitUntil([this] { return panel.hits(kAccountCodeRoute) == 1; }));
    test_support::drainIdle({&stage.view->timers()});
    EXPECT_EQ(panel.requests(kAccountCodeRoute).front().jsonBody().value("email", ""),
              "alice@example.com");
    for (int left = 60; left >= 1; --left) {
        stage.view->pump();
        ASSERT_TRUE(stage.shows(QString::number(left) + QStringLiteral("s"))) << left;
        stage.view->advance(1s);
    }
    stage.view->pump();
    EXPECT_TRUE(stage.shows(QStringLiteral("获取验证码")));
}

TEST_F(AccountCodeSheetTest, ACodeRequestFailureFreesTheButtonUnlessThePanelAskedToWait)
{
    struct Case {
        const char* name;
        Script answer;
        QString message;
        bool keepsCounting;
    };
    const Case cases[] = {
        {"refusal", Script::refusal(400, "邮箱格式不正确"), "邮箱格式不正确", false},
        {"rate limit", Script::refusal(429, "Too Many Requests"), "请求过于频繁，请稍后重试", true},
        {"connection dropped: the code may be on its way", Script::dropped(),
         "操作结果尚未确认。请先检查邮箱及垃圾邮件，稍后再申请验证码。 "
         "如问题持续，请向客服反馈此问题。",
         true},
    };
    markReady();
    allowSuffixes({"example.com"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.queue(kAccountCodeRoute, c.answer);
        openRegistration();
        type(QStringLiteral("邮箱账号"), QStringLiteral("alice"));
        ASSERT_TRUE(stage.tapText(QStringLiteral("获取验证码")));
        ASSERT_TRUE(waitForText(c.message)) << allTexts().join("|").toStdString();
        EXPECT_EQ(stage.shows(QStringLiteral("获取验证码")), !c.keepsCounting);
        closeSheet();
    }
}

TEST_F(AccountCodeSheetTest, ASecondTapDuringASlowCodeRequestSendsNothing)
{
    markReady();
    allowSuffixes({"example.com"});
    Script held = Script::json(TestPanel::defaultBody(kAccountCodeRoute));
    held.hang = true;
    panel.queue(kAccountCodeRoute, held);
    openRegistration();
    type(QStringLiteral("邮箱账号"), QStringLiteral("alice"));
    const QPointF button = stage.text(QStringLiteral("获取验证码"))->bounds.center();
    stage.view->tap(button);
    stage.view->pump();
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() == 1; }));
    stage.view->tap(button);
    stage.view->pump();
    // The countdown began before the request, so the second tap found the button counting.
    EXPECT_TRUE(stage.shows(QStringLiteral("60s")));
    panel.releaseHangs();
    test_support::drainIdle({&stage.view->timers()});
    EXPECT_EQ(panel.hits(kAccountCodeRoute), 1);
}

TEST_F(AccountCodeSheetTest, TheCodeFieldTakesSixCharacters)
{
    markReady();
    allowSuffixes({"example.com"});
    openRegistration();
    fillIn(QStringLiteral("alice"), QStringLiteral("1234567"), QStringLiteral("password1"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("注册")));
    ASSERT_TRUE(waitFor([this] { return panel.hits(kAccountRegisterRoute) == 1; }));
    EXPECT_EQ(panel.requests(kAccountRegisterRoute).front().jsonBody().value("email_code", ""),
              "123456");
}

TEST_F(AccountCodeSheetTest, AnOpenSheetRestsAndItsCountdownEndsWithIt)
{
    markReady();
    allowSuffixes({"example.com"});
    openRegistration();
    EXPECT_TRUE(stage.view->isIdle());
    type(QStringLiteral("邮箱账号"), QStringLiteral("alice"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("获取验证码")));
    ASSERT_TRUE(test_support::waitUntil([this] { return panel.hits(kAccountCodeRoute) == 1; }));
    stage.view->advance(10s);
    closeSheet();
    test_support::drainIdle({&stage.view->timers()});
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.view->isIdle());
}

TEST_F(AccountCodeSheetTest, AResetChecksTheFormAndClosesWithANotice)
{
    markReady();
    allowSuffixes({"example.com"});
    openReset();
    EXPECT_TRUE(stage.shows(QStringLiteral("通过注册邮箱验证身份并设置新密码")));
    fillIn(QStringLiteral("alice"), QString(), QStringLiteral("password1"),
           QStringLiteral("新密码"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("重置密码")));
    EXPECT_TRUE(stage.shows(QStringLiteral("请完整填写邮箱、验证码和新密码")));
    EXPECT_EQ(panel.hits(kAccountResetRoute), 0);

    type(QStringLiteral("验证码"), QStringLiteral("123456"));
    ASSERT_TRUE(stage.tapText(QStringLiteral("重置密码")));
    ASSERT_TRUE(waitFor([this] { return closed->done; }));
    // The messenger above the sheet shows the notice for 4 s, then lets it fade.
    stage.view->advance(300ms);
    EXPECT_TRUE(stage.shows(QStringLiteral("密码已重置，请用新密码登录")));
    EXPECT_EQ(XbCenterToast::current(), nullptr);
    stage.view->advance(3500ms);
    EXPECT_TRUE(stage.shows(QStringLiteral("密码已重置，请用新密码登录")));
    stage.view->advance(1000ms);
    EXPECT_FALSE(stage.shows(QStringLiteral("密码已重置，请用新密码登录")));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
    EXPECT_FALSE(stage.shows(QStringLiteral("登录 MyClient")));
    EXPECT_EQ(panel.hits(kAccountLoginRoute), 0);
}

} // namespace
} // namespace xbpanel
