/*
 * Mounts the mine tab over a scripted panel and checks what it paints and which requests it sends
 * as the profile, the session, the clock and the support chat change. A test sets an answer with
 * panel.script or panel.queue before the load that should receive it, and publishes its chat
 * service before showTab. Taps find their target mostly by label, and what leaves the tab through
 * its callbacks is recorded in the fixture's fields. Time moves by hand with view->advance, and
 * the pump after it builds the frame that the next expectation reads.
 */
#include "app/xboard/shell/tabs/mine/mine_tab.h"

#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/pages/orders/order_list_page.h"
#include "app/xboard/pages/settings/xb_settings_page.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/support_chat_provider.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/shell/tabs/mine/mine_account_card.h"
#include "app/xboard/shell/tabs/mine/mine_account_placeholders.h"
#include "app/xboard/shell/tabs/mine/mine_header.h"
#include "app/xboard/shell/tabs/mine/mine_settings_section.h"
#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

#include "reactive/shared_completer.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/listenable_builder.h"

#include <string>
#include <vector>

namespace xbpanel {
namespace {

using xboard::testing::Json;
using xboard::testing::Script;
using xboard::testing::TestPanel;

constexpr char kProfileRoute[] = "GET /api/v1/user/getSubscribe";
constexpr char kInviteRoute[] = "GET /api/v1/user/invite/fetch";
// 1024 * 1024 * 1024 bytes, so 50 * kGb reads as "50.0" on the card.
constexpr long long kGb = 1073741824LL;

// Lays the fields of `plan` over the default profile answer. A key given here replaces the
// default, even with null, and the other fields keep their values, so a case states just what
// differs.
Json profileBody(const Json& plan)
{
    Json body = TestPanel::defaultBody(kProfileRoute);
    for (const auto& [key, value] : plan.items())
        body["data"][key] = value;
    return body;
}

// Half of 100 GB used.
Json halfUsed()
{
    return profileBody({{"u", 0}, {"d", 50 * kGb}, {"transfer_enable", 100 * kGb}});
}

class MineTabTest : public testing::PanelPageFixture {
protected:
    // The window is wider than the widest tab shown here, 840, so the width passed to showTab
    // decides the layout.
    MineTabTest() : PanelPageFixture({1280, 900}) {}

    // The tab `width` wide at the top left of the window, active while `active` holds.
    void showTab(double width = 600)
    {
        // The builder can run again after showTab has returned, so `width` is captured by value.
        // The rest is reached through `this`, which makes the fixture's fields outlive the tab's
        // callbacks.
        show([this, width](reactive::Container& c) -> toolkit::ComponentPtr {
            return std::make_shared<toolkit::Align>(
                toolkit::ConstrainedBox::sized(
                    width, 900,
                    std::make_shared<toolkit::ListenableBuilder>(
                        active,
                        [this, &c](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                            // A change of `active` builds a new MineTab with the value read at
                            // that moment. This is how a test switches the tab off and on without
                            // mounting it again.
                            return std::make_shared<MineTab>(
                                c, MineTabOptions{.onLogin = [this] { ++logins; },
                                                  .active = active.value(),
                                                  .writeClipboard =
                                                      [this](const std::string& text) {
                                                          copied.push_back(text);
                                                      },
                                                  .openLink =
                                                      [this](const QUrl& url) {
                                                          opened.push_back(url);
                                                          return browserOpens;
                                                      }});
                        })),
                toolkit::Alignment::topLeft);
        });
    }
    // The plan name comes from the profile answer, so seeing it means that the profile has loaded
    // and the account card has replaced the skeleton.
    [[nodiscard]] bool cardShown() { return waitForText(QStringLiteral("基础套餐")); }
    // Idle once the throttle's countdown, the fill and the toasts have run out.
    [[nodiscard]] bool restsIdle()
    {
        // One second more than the 60 second countdown, so its last tick falls inside the step.
        // What is left on the timers is drained next, and the pump builds the final frame before
        // idleness is read.
        view->advance(std::chrono::seconds(61));
        test_support::drainIdle({&view->timers()});
        view->pump();
        return view->isIdle();
    }

    // The support chat for `websiteId` on `driver` (the platform's when none is given).
    void publishChat(std::string websiteId, std::unique_ptr<CrispChatDriver> driver = nullptr)
    {
        // The id is read through a callback that holds its own copy, since the service can ask for
        // it after this call has returned. Publishing again replaces the service, which lets a
        // loop try one driver per case.
        chat = std::make_shared<CrispSupportService>(
            driver ? std::move(driver) : createPlatformCrispChatDriver(), view->timers(),
            [websiteId] { return websiteId; });
        container.notifier(supportChatProvider)->set(chat);
    }

    toolkit::ValueNotifier<bool> active{true};
    int logins = 0;
    std::vector<std::string> copied;
    std::vector<QUrl> opened;
    // What the openLink callback reports back to the tab. Setting it to false plays a browser that
    // could not be opened; the address is still recorded in `opened`.
    bool browserOpens = true;
    std::shared_ptr<CrispSupportService> chat;
};

// A chat window whose opening fails with one kind, or waits until released.
class FailingChatDriver final : public CrispChatDriver {
public:
    // `opens` is not owned and is written on each open, so the caller's counter has to live for as
    // long as the driver can be asked to open.
    explicit FailingChatDriver(CrispChatFailure kind, int* opens) : m_kind(kind), m_opens(opens) {}
    QCoro::Task<void> open(std::string) override
    {
        ++*m_opens;
        throw CrispChatException(m_kind);
        // Never reached, but its presence makes the function a coroutine. The exception is
        // therefore kept in the returned task and rethrown where that is awaited, instead of
        // leaving the call itself.
        co_return;
    }
    QCoro::Task<void> reset(std::string) override { co_return; }
    QCoro::Task<std::optional<std::string>> readSessionId() override { co_return std::nullopt; }
    QCoro::Task<void> setSessionData(std::string, std::string) override { co_return; }
    QCoro::Task<void> showChat() override { co_return; }
    QCoro::Task<void> closeCurrentQuietly() override { co_return; }

private:
    CrispChatFailure m_kind;
    int* m_opens;
};

// A chat window that fails to start once released.
class HeldChatDriver final : public CrispChatDriver {
public:
    // The completer is taken by value, yet the test completes its own copy: both refer to one
    // shared completion. This lets the test decide when the open fails, even after the session has
    // changed.
    explicit HeldChatDriver(reactive::SharedCompleter<void> release) : m_release(release) {}
    QCoro::Task<void> open(std::string) override
    {
        co_await m_release;
        throw CrispChatException(CrispChatFailure::startupFailed);
    }
    QCoro::Task<void> reset(std::string) override { co_return; }
    QCoro::Task<std::optional<std::string>> readSessionId() override { co_return std::nullopt; }
    QCoro::Task<void> setSessionData(std::string, std::string) override { co_return; }
    QCoro::Task<void> showChat() override { co_return; }
    QCoro::Task<void> closeCurrentQuietly() override { co_return; }

private:
    reactive::SharedCompleter<void> m_release;
};

TEST_F(MineTabTest, ARefreshHoldsTheNextForAMinuteWhileTheButtonCountsDown)
{
    showTab();
    ASSERT_TRUE(cardShown());
    // The load that filled the card is already counted, so later counts are taken relative to this
    // number.
    const int loads = panel.hits(kProfileRoute);
    ASSERT_TRUE(tapText(QStringLiteral("刷新信息")));
    ASSERT_TRUE(waitForText(QStringLiteral("刷新信息 60s")));
    // The refresh fetched once and the reloaded profile once more.
    ASSERT_TRUE(waitFor([&] { return panel.hits(kProfileRoute) == loads + 2; }));

    ASSERT_TRUE(tapText(QStringLiteral("刷新信息 60s")));
    EXPECT_TRUE(shows(QStringLiteral("信息刚刷新过，请稍后再试")));
    tester->pumpAndSettle();
    EXPECT_EQ(panel.hits(kProfileRoute), loads + 2) << "a held-back refresh asks nothing";

    // Second by second the label counts down to 1 and then reads plain again.
    int last = 60;
    bool ordered = true;
    // Needs shows() to match a whole text, because the plain label is also the beginning of every
    // countdown label. The check on `last` stops the loop at 0 should the plain label fail to
    // appear.
    while (!shows(QStringLiteral("刷新信息")) && last > 0) {
        view->advance(std::chrono::seconds(1));
        view->pump();
        // Looks for each possible label and leaves 0 if none is painted. After "1s" the next
        // second finds none, so the loop breaks with `last` still at 1.
        int shown = 0;
        for (int seconds = 1; seconds <= 60; ++seconds)
            if (shows(QStringLiteral("刷新信息 %1s").arg(seconds)))
                shown = seconds;
        // Once false it stays false. A label that repeats or goes up, such as 42 after 42, fails
        // the order, while a frame without a countdown does not.
        ordered = ordered && (shown == 0 || shown < last);
        if (shown > 0)
            last = shown;
        else
            break;
    }
    EXPECT_TRUE(ordered);
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(shows(QStringLiteral("刷新信息")));
    EXPECT_TRUE(restsIdle()) << "no countdown tick and no frame once the minute is over";
}

TEST_F(MineTabTest, SigningOutDuringARefreshEndsItAndItsLateAnswerStartsNoCountdown)
{
    showTab();
    ASSERT_TRUE(cardShown());
    Script held = Script::json(TestPanel::defaultBody(kProfileRoute));
    // The refresh's request gets no answer until releaseHangs, which keeps the tab in its
    // refreshing state for as long as the test needs.
    held.hang = true;
    panel.queue(kProfileRoute, held);
    ASSERT_TRUE(tapText(QStringLiteral("刷新信息")));
    ASSERT_TRUE(waitForText(QStringLiteral("刷新中…")));
    // Makes sure the request has reached the panel. Signing out earlier could end the refresh
    // before there was an answer to arrive late.
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 1; }));

    signOut();
    ASSERT_TRUE(waitForText(QStringLiteral("未登录")));
    // The order matters: the held answer is let go after the old session has ended and before the
    // new one begins, so it belongs to a session that is gone. Accepting it would show the 60
    // second countdown to the new user.
    panel.releaseHangs();
    ASSERT_TRUE(signIn("panel-token-2"));
    ASSERT_TRUE(cardShown());
    tester->pumpAndSettle();
    EXPECT_TRUE(shows(QStringLiteral("刷新信息")));
    EXPECT_FALSE(shows(QStringLiteral("刷新中…")));
    EXPECT_FALSE(shows(QStringLiteral("刷新信息 60s")));
}

TEST_F(MineTabTest, AFailedLoadShowsTheErrorCardAndItsRetryTheSkeletonThenTheCard)
{
    // The refusal is the standing answer for this route, so it is repeated for each load until
    // another script replaces it.
    panel.script(kProfileRoute, Script::refusal(500, "服务繁忙"));
    showTab();
    ASSERT_TRUE(waitForText(QStringLiteral("账号信息加载失败")));
    EXPECT_TRUE(shows(QStringLiteral("请检查网络后重试，期间不影响连接与节点使用")));

    Script held = Script::json(TestPanel::defaultBody(kProfileRoute));
    held.hang = true;
    panel.queue(kProfileRoute, held);
    // The queued answer is served first and this one afterwards. Without it, a further load would
    // meet the 500 refusal again and bring the error card back.
    panel.script(kProfileRoute, Script::json(TestPanel::defaultBody(kProfileRoute)));
    ASSERT_TRUE(tapText(QStringLiteral("重新加载")));
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 1; }));
    // With the retry held open, the skeleton must already have taken the error card's place. Both
    // counts are read before the release, since the loaded card then replaces the skeleton.
    EXPECT_EQ(mounted<XbMineAccountSkeleton>(), 1);
    EXPECT_EQ(mounted<XbMineAccountErrorCard>(), 0);

    panel.releaseHangs();
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(mounted<XbMineAccountSkeleton>(), 0);
}

TEST(MineAccountFigures, FollowTheTrafficAndTheFill)
{
    struct Case {
        const char* name;
        long long used;
        long long total;
        double fill;
        XbAccountFigures expected;
    };
    // The fill scales the texts but not the fraction: 50 of 100 GB at 0.5 gives 0.5, "25.0" and
    // 25%. The warning looks at the unrounded fraction, so 0.899 reads as 90% without a warning.
    // Use beyond the total stops at 1 and 100% while the amount still says 150.0, and a total of 0
    // gives 0 instead of a division by zero.
    const Case cases[] = {
        {"no traffic at all", 0, 0, 1, {0, false, "0.0", "/ 0.0 GB", "已用 0%"}},
        {"a total of 0 with traffic used", 5 * kGb, 0, 1, {0, false, "5.0", "/ 0.0 GB", "已用 0%"}},
        {"just below the warning", 899, 1000, 1, {0.899, false, "0.0", "/ 0.0 GB", "已用 90%"}},
        {"the warning from 90 %",
         90 * kGb,
         100 * kGb,
         1,
         {0.9, true, "90.0", "/ 100.0 GB", "已用 90%"}},
        {"more used than the total",
         150 * kGb,
         100 * kGb,
         1,
         {1, true, "150.0", "/ 100.0 GB", "已用 100%"}},
        {"halfway through the fill",
         50 * kGb,
         100 * kGb,
         0.5,
         {0.5, false, "25.0", "/ 100.0 GB", "已用 25%"}},
        {"before the fill", 50 * kGb, 100 * kGb, 0, {0.5, false, "0.0", "/ 100.0 GB", "已用 0%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XbDomainSubscription plan;
        plan.usedBytes = c.used;
        plan.totalBytes = c.total;
        EXPECT_EQ(xbAccountFigures(plan, c.fill), c.expected);
    }
}

TEST_F(MineTabTest, TheCardCountsUpEachTimeTheTabTurnsActiveAndAtOnceUnderReducedMotion)
{
    panel.script(kProfileRoute, Script::json(halfUsed()));
    showTab();
    ASSERT_TRUE(waitForText(QStringLiteral("/ 100.0 GB")));
    tester->pumpAndSettle();
    EXPECT_TRUE(shows(QStringLiteral("50.0")));

    // The pump between the two changes gives the tab a frame built as inactive, so that the change
    // back counts as turning active.
    active.setValue(false);
    view->pump();
    active.setValue(true);
    view->pump();
    // One short frame into the count-up, when the percentage is still far below its final value.
    view->advance(std::chrono::milliseconds(16));
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("已用 50%"))) << "the count-up starts again from 0";
    view->advance(XbMineAccountCard::kFill);
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("已用 50%")));

    // The facts are replaced as a whole, so the window size is given again along with the switch
    // for animations.
    view->setMediaFacts([] {
        toolkit::MediaFacts facts;
        facts.size = QSizeF(1280, 900);
        facts.disableAnimations = true;
        return facts;
    }());
    active.setValue(false);
    view->pump();
    active.setValue(true);
    view->pump();
    // No time is advanced after the tab turns active here. The full figures can therefore show
    // only if the count-up was skipped.
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("已用 50%")));
    EXPECT_TRUE(shows(QStringLiteral("50.0")));
    EXPECT_TRUE(restsIdle());
}

TEST_F(MineTabTest, From840WideTheTabStandsInTwoColumnsUnderTheContentHeader)
{
    showTab(839);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(mounted<XbMineHeader>(), 1);
    EXPECT_EQ(mounted<XbContentHeader>(), 0);
    EXPECT_EQ(mounted<XbMineSettingsSection>(), 1);
    EXPECT_EQ(count(QStringLiteral("设置")), 1);

    // Mounts the tab again one pixel wider, which is enough to cross from the single column to the
    // two columns.
    showTab(840);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(mounted<XbMineHeader>(), 0);
    EXPECT_EQ(mounted<XbContentHeader>(), 1);
    EXPECT_EQ(mounted<XbMineSettingsSection>(), 2);
    EXPECT_EQ(count(QStringLiteral("设置")), 0) << "the rail offers the settings";
    const auto orders = text(QStringLiteral("我的订单"));
    const auto about = text(QStringLiteral("关于"));
    // Both texts must be found before their bounds are read. Comparing the right edge of one with
    // the left edge of the other proves that they stand in separate columns.
    ASSERT_TRUE(orders && about);
    EXPECT_LT(orders->bounds.right(), about->bounds.left());
    const auto header = boxOf<XbContentHeader>([](const XbContentHeader&) { return true; });
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width(), 840);
}

TEST_F(MineTabTest, TheCopyIconCopiesTheEmailAddress)
{
    showTab();
    ASSERT_TRUE(cardShown());
    // The icon has no text to tap, so it is found by its glyph and tapped at the centre of its
    // box.
    const auto copy = boxOf<lumiq::GlyphIcon>(
        [](const lumiq::GlyphIcon& icon) { return icon.glyph() == xbCopyGlyph(); });
    ASSERT_TRUE(copy);
    view->tap(copy->center());
    view->pump();
    EXPECT_EQ(copied, std::vector<std::string>{"user@example.com"});
    EXPECT_TRUE(shows(QStringLiteral("已复制邮箱")));
}

TEST_F(MineTabTest, AGuestSeesTheAccountRowsLockedAndNoLogoutButReachesTheAppPages)
{
    // Signing out comes before the tab is mounted, so the tab never sees a session. The count of 0
    // profile requests further down depends on this order.
    signOut();
    showTab();
    ASSERT_TRUE(waitForText(QStringLiteral("未登录")));
    EXPECT_EQ(count(QStringLiteral("登录后可见")), 3);
    EXPECT_FALSE(shows(QStringLiteral("退出登录")));
    EXPECT_FALSE(shows(QStringLiteral("刷新信息")));

    // A locked row still takes the tap but must not open its page, whereas the settings row below
    // opens for a guest too.
    ASSERT_TRUE(tapText(QStringLiteral("我的订单")));
    tester->pumpAndSettle();
    EXPECT_EQ(mounted<OrderListPage>(), 0);
    EXPECT_EQ(panel.hits(kProfileRoute), 0) << "a guest's tab asks the panel nothing";

    ASSERT_TRUE(tapText(QStringLiteral("登录 / 注册")));
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(tapText(QStringLiteral("设置")));
    tester->pumpAndSettle();
    EXPECT_EQ(mounted<XbSettingsPage>(), 1);
}

TEST_F(MineTabTest, ThePlanActionsOfferARenewalOnlyForAPlanWithTraffic)
{
    struct Case {
        const char* name;
        Json plan;
        bool renewable;
    };
    // A renewal needs both a plan id and a total above 0. The last case keeps the default plan id
    // and changes the total alone, so it shows that an id is not enough.
    const Case cases[] = {
        {"a plan with traffic", {{"plan_id", 1}}, true},
        {"no plan id", {{"plan_id", nullptr}}, false},
        {"a total of 0", {{"transfer_enable", 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.script(kProfileRoute, Script::json(profileBody(c.plan)));
        // The provider keeps the profile of the previous case, and mounting the tab again would
        // not by itself ask for the new answer.
        container.invalidate(userProfileProvider);
        showTab();
        ASSERT_TRUE(waitForText(QStringLiteral("我的订单")));
        // A reload keeps the last plan shown until the new one is in.
        EXPECT_TRUE(waitFor([&] {
            return shows(QStringLiteral("续费当前套餐")) == c.renewable &&
                   shows(QStringLiteral("购买套餐")) == !c.renewable;
        }));
        EXPECT_EQ(shows(QStringLiteral("续费当前套餐")), c.renewable);
        EXPECT_EQ(shows(QStringLiteral("购买 / 更改套餐")), c.renewable);
        EXPECT_EQ(shows(QStringLiteral("购买套餐")), !c.renewable);
    }
}

TEST_F(MineTabTest, TheRebateAndUpdateBadgesShowOnlyWithWhatTheyStandFor)
{
    Json invite = TestPanel::defaultBody(kInviteRoute);
    // The last of the four numbers is the rebate percentage: 0 hides the badge, and the 20 set
    // further down shows as "返佣 20%".
    invite["data"]["stat"] = Json::array({3, 1200, 300, 0});
    panel.script(kInviteRoute, Script::json(invite));
    showTab();
    ASSERT_TRUE(cardShown());
    // A missing badge proves nothing until the invite answer has been asked for and painted, so
    // the request is awaited and the frames are settled first.
    ASSERT_TRUE(waitFor([&] { return panel.hits(kInviteRoute) >= 1; }));
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("返佣 0%")));
    EXPECT_FALSE(shows(QStringLiteral("可更新")));

    invite["data"]["stat"] = Json::array({3, 1200, 300, 20});
    panel.script(kInviteRoute, Script::json(invite));
    container.invalidate(inviteInfoProvider);
    EXPECT_TRUE(waitForText(QStringLiteral("返佣 20%")));
    xboard::AppUpdateModel update;
    update.versionCode = 2;
    update.versionName = "0.0.2";
    container.notifier(availableUpdateProvider)->set(update);
    EXPECT_TRUE(waitForText(QStringLiteral("可更新")));
    container.notifier(availableUpdateProvider)->clear();
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("可更新")));
}

TEST_F(MineTabTest, LogoutAsksFirstAndItsProgressRingGoesWithTheSession)
{
    showTab();
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(tapText(QStringLiteral("退出登录")));
    tester->pumpAndSettle();
    ASSERT_TRUE(shows(QStringLiteral("退出后需重新登录才能连接和管理套餐，确定退出吗？")));
    // Cancelling must leave the session and the card as they were. The second round then confirms,
    // starting from the same signed-in state.
    ASSERT_TRUE(tapText(QStringLiteral("取消")));
    tester->pumpAndSettle();
    EXPECT_EQ(container.read(authStateProvider), AuthState::Authenticated);
    EXPECT_TRUE(shows(QStringLiteral("基础套餐")));

    ASSERT_TRUE(tapText(QStringLiteral("退出登录")));
    tester->pumpAndSettle();
    // The dialog's confirm button is the last "退出登录" painted.
    ASSERT_TRUE(tapText(QStringLiteral("退出登录")));
    ASSERT_TRUE(waitForText(QStringLiteral("未登录")));
    tester->pumpAndSettle();
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
    // The sign-out's clean-up writes to disk after the state has turned.
    EXPECT_TRUE(waitFor([&] { return mounted<XbSpinner>() == 0; }))
        << "the progress dialog is gone";
}

TEST_F(MineTabTest, ALogoutWhoseCleanUpFailsStillEndsItsProgressRing)
{
    showTab();
    ASSERT_TRUE(cardShown());
    // Makes the storage refuse deletions, so the sign-out's clean-up fails. The session must still
    // end and the spinner must still go, or the user would be left behind a dialog that never
    // closes.
    storage->deletionsFail = true;
    ASSERT_TRUE(tapText(QStringLiteral("退出登录")));
    tester->pumpAndSettle();
    ASSERT_TRUE(shows(QStringLiteral("退出后需重新登录才能连接和管理套餐，确定退出吗？")));
    ASSERT_TRUE(tapText(QStringLiteral("退出登录")));
    ASSERT_TRUE(waitForText(QStringLiteral("未登录")));
    EXPECT_TRUE(waitFor([&] { return mounted<XbSpinner>() == 0; }));
    EXPECT_EQ(container.read(authStateProvider), AuthState::Unauthenticated);
    // The token left in storage shows that the failure really happened. Without this check the
    // test would also pass if nothing had been deleted at all.
    EXPECT_TRUE(storage->token.has_value()) << "the clean-up did fail";
    storage->deletionsFail = false;
}

} // namespace
} // namespace xbpanel

namespace xbpanel {
namespace {

TEST_F(MineTabTest, WithoutAWebViewTheSupportRowOffersTheBrowserAndRetriesOnRequest)
{
    // The spaces around the id are deliberate: the address opened below carries "site-1" without
    // them. No driver is passed, so the platform's own one is used and its failure leads to the
    // dialog.
    publishChat("  site-1 ");
    showTab();
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(tapText(QStringLiteral("在线客服")));
    ASSERT_TRUE(waitForText(QStringLiteral("在线客服暂时不可用")));
    // The row keeps its opening label while the dialog waits for a choice, because the open has
    // not finished yet.
    EXPECT_TRUE(shows(QStringLiteral("正在打开客服…")));
    EXPECT_TRUE(shows(QStringLiteral("当前系统的客服组件不可用，请检查应用安装是否完整\n\n"
                                     "也可以在浏览器中联系客服；浏览器的聊天记录和账号资料不会自动"
                                     "与应用同步。")));
    EXPECT_TRUE(shows(QStringLiteral("取消")));
    EXPECT_FALSE(shows(QStringLiteral("前往下载")));

    ASSERT_TRUE(tapText(QStringLiteral("重试")));
    ASSERT_TRUE(waitForText(QStringLiteral("在线客服暂时不可用"))) << "a retry fails the same way";
    ASSERT_TRUE(tapText(QStringLiteral("浏览器打开")));
    // The row's plain label returns once the open has ended, so this wait also shows that the row
    // can be tapped again.
    ASSERT_TRUE(waitForText(QStringLiteral("在线客服")));
    EXPECT_EQ(opened, std::vector<QUrl>{crispEmbedUrl("site-1")});
    EXPECT_EQ(opened.front().path(), QStringLiteral("/chat/embed/"));
    EXPECT_EQ(opened.front().query(), QStringLiteral("website_id=site-1"));
    EXPECT_FALSE(shows(QStringLiteral("在线客服暂时不可用")));

    // The second round takes the same way to the browser, but the callback now reports a failure,
    // which has to reach the user as a message.
    browserOpens = false;
    ASSERT_TRUE(tapText(QStringLiteral("在线客服")));
    ASSERT_TRUE(waitForText(QStringLiteral("浏览器打开")));
    ASSERT_TRUE(tapText(QStringLiteral("浏览器打开")));
    EXPECT_TRUE(waitForText(QStringLiteral("浏览器无法打开，请稍后重试")));
    EXPECT_TRUE(restsIdle());
}

TEST_F(MineTabTest, EachChatFailureGetsItsDialogOrNothing)
{
    struct Case {
        CrispChatFailure kind;
        const char* title; // None: nothing is shown.
        bool runtimeOffered;
    };
    const Case cases[] = {
        {CrispChatFailure::webView2Unavailable, "需要安装客服运行组件", true},
        {CrispChatFailure::startupTimeout, "在线客服暂时不可用", false},
        {CrispChatFailure::windowClosed, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A fresh counter for each case, handed to a driver that is published anew, so the count
        // of 1 below covers this case alone.
        int opens = 0;
        publishChat("site-1", std::make_unique<FailingChatDriver>(c.kind, &opens));
        showTab();
        ASSERT_TRUE(cardShown());
        // The position is read before the first tap, because the label changes as soon as the open
        // starts and could no longer be found by its text.
        const std::optional<test_support::ShownText> row = text(QStringLiteral("在线客服"));
        ASSERT_TRUE(row);
        // A second tap while the open waits on the dialog is ignored.
        view->tap(row->bounds.center());
        // A closed window shows no dialog, so nothing holds the first open back. A second tap
        // could then start a new open and raise the count to 2.
        if (c.title)
            view->tap(row->bounds.center());
        view->pump();
        if (c.title) {
            ASSERT_TRUE(waitForText(QString::fromUtf8(c.title)));
            EXPECT_EQ(shows(QStringLiteral("前往下载")), c.runtimeOffered);
            EXPECT_TRUE(shows(QStringLiteral("浏览器打开")));
            ASSERT_TRUE(tapText(QStringLiteral("取消")));
        }
        ASSERT_TRUE(waitForText(QStringLiteral("在线客服")));
        tester->pumpAndSettle();
        EXPECT_FALSE(shows(QStringLiteral("在线客服暂时不可用")));
        EXPECT_EQ(opens, 1);
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(MineTabTest, AnOpenThatOutlivesItsSessionShowsNothing)
{
    // The test keeps this copy and the driver gets another, so completing it here lets the
    // driver's open go on to its failure.
    reactive::SharedCompleter<void> release;
    publishChat("site-1", std::make_unique<HeldChatDriver>(release));
    showTab();
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(tapText(QStringLiteral("在线客服")));
    ASSERT_TRUE(waitForText(QStringLiteral("正在打开客服…")));

    signOut();
    ASSERT_TRUE(waitForText(QStringLiteral("未登录")));
    // The driver now throws startupFailed, with the session that asked for the chat already gone.
    // Neither the dialog nor the short message may appear for the guest.
    release.complete();
    tester->pumpAndSettle();
    EXPECT_FALSE(shows(QStringLiteral("在线客服暂时不可用")));
    EXPECT_FALSE(shows(QStringLiteral("客服暂时无法打开，请稍后再试")));
}

TEST_F(MineTabTest, AnAccountThatDoesNotLoadWithin10SecondsKeepsTheChatClosed)
{
    int opens = 0;
    // This driver would fail and count if it were asked to open, so a count of 0 at the end proves
    // that the chat was never reached.
    publishChat("site-1",
                std::make_unique<FailingChatDriver>(CrispChatFailure::startupFailed, &opens));
    Script held = Script::json(TestPanel::defaultBody(kProfileRoute));
    held.hang = true;
    panel.queue(kProfileRoute, held);
    showTab();
    // The profile request must be waiting before the row is tapped, so that the chat finds an
    // account that is still loading.
    ASSERT_TRUE(waitFor([&] { return panel.waitingHangs() == 1; }));
    ASSERT_TRUE(tapText(QStringLiteral("在线客服")));
    ASSERT_TRUE(waitForText(QStringLiteral("正在打开客服…")));
    // Stops 100 ms short of the limit: 9900 + 100 gives exactly 10 seconds. The message must be
    // absent on this side and appear on the other.
    view->advance(std::chrono::milliseconds(9'900));
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("账号资料暂时无法加载，请稍后再打开客服")));
    view->advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(waitForText(QStringLiteral("账号资料暂时无法加载，请稍后再打开客服")));
    EXPECT_TRUE(waitForText(QStringLiteral("在线客服")));
    EXPECT_EQ(opens, 0);
    // Lets the held request finish, so that no answer is left waiting when the test ends.
    panel.releaseHangs();
}

TEST_F(MineTabTest, NoWebsiteIdNoSupportRow)
{
    // An id made of spaces alone counts as none. The loaded card is awaited first, so the row is
    // missing from a complete tab and not from one still loading.
    publishChat("   ");
    showTab();
    ASSERT_TRUE(cardShown());
    EXPECT_FALSE(shows(QStringLiteral("在线客服")));
}

} // namespace
} // namespace xbpanel
