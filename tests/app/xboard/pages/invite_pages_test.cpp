/*
 * Shows the invite, share and commission-record pages over a scripted service and checks their
 * texts, what they copy and how they reload when pulled down. Answers are set on the service
 * first; show() then builds a new view and container around the page, and settle() runs the work
 * and frames that follow. Tests read the result from the texts on screen, from the service's call
 * counts and from the copied strings. The service lives as long as the fixture, so its counts add
 * up over several pages in one test. Failures that reach the reactive sink are collected, so a
 * test can demand that there were none.
 */
#include "app/xboard/pages/invite/commission_records_page.h"
#include "app/xboard/pages/invite/invite_commission_page.h"
#include "app/xboard/pages/invite/share_links_card.h"

#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/widgets/xb_refresh_disc.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/failure_report.h"

#include "tests/support/app/shown_texts.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/panel/scripted_xboard_service.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace xbpanel {
namespace {

using testing::ScriptedXboardService;

// An absent code and an empty one are treated alike: no code line, and a toast that names the
// link's label. With "AB12" the line comes last, after the hint, and the toast mentions both the
// link and the code.
TEST(ShareCopy, TheInviteCodeLineIsAddedOnlyForACode)
{
    const QString hint = QStringLiteral(
        "\n温馨提示：请勿在微信 / QQ 等 App 内直接打开，请复制链接到浏览器中打开下载。");
    struct Case {
        std::optional<QString> code;
        QString text;
        QString toast;
    };
    const std::vector<Case> cases{
        {std::nullopt, QStringLiteral("下载地址：https://d.example") + hint,
         QStringLiteral("已复制主要地址")},
        {QString(), QStringLiteral("下载地址：https://d.example") + hint,
         QStringLiteral("已复制主要地址")},
        {QStringLiteral("AB12"),
         QStringLiteral("下载地址：https://d.example") + hint +
             QStringLiteral("\n注册时填写我的邀请码：AB12"),
         QStringLiteral("已复制下载链接与邀请码")},
    };
    for (const Case& c : cases) {
        const XbShareCopy copy =
            shareCopyOf(QStringLiteral("主要地址"), QStringLiteral("https://d.example"), c.code);
        EXPECT_EQ(copy.text, c.text);
        EXPECT_EQ(copy.toast, c.toast);
    }
    // An empty primary link still copies the text, the hint straight after the label.
    EXPECT_EQ(shareCopyOf(QStringLiteral("主要地址"), QString(), std::nullopt).text,
              QStringLiteral("下载地址：") + hint);
}

class InvitePagesTest : public ::testing::Test {
protected:
    // The sink captures this fixture, so it must not stay installed after the test.
    void SetUp() override
    {
        reactive::setFailureSink(
            [this](const reactive::Failure& failure) { failures.push_back(failure.error); });
    }
    // The page is closed first, so failures raised while it goes down still reach the list. Only
    // then is the sink that points to the fixture removed.
    void TearDown() override
    {
        close();
        reactive::setFailureSink({});
    }
    // The order matters. An empty box replaces the page and is pumped, so the page lets go of its
    // providers while the container still exists. The container goes next, because it runs on the
    // view's timers, and the view last. Without a view there is no page to take down, so the call
    // may be repeated.
    void close()
    {
        if (view) {
            view->setContent(toolkit::ConstrainedBox::sized(0, 0));
            view->pump();
        }
        container.reset();
        view.reset();
    }

    // Each call starts over with a new view and a new container, so the page loads its data from
    // the service again. The view is 4000 high, which lets the test with fifty records count each
    // row without scrolling.
    void show(const std::function<toolkit::ComponentPtr(reactive::Container&)>& page,
              double width = 600)
    {
        close();
        const QSizeF size(width, 4000);
        // Has to exist before the container, which takes its timers.
        view = std::make_unique<toolkit::HeadlessView>(size);
        // The overrides put the scripted service in place and declare the user signed in and the
        // start-up finished, so pages load without either having happened.
        container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                xboardServiceProvider.overrideWithValue(
                    std::shared_ptr<client::XboardService>(service)),
                authStateProvider.overrideWithValue(AuthState::Authenticated),
                bootstrapReadyProvider.overrideWithValue(true)},
            view->timers());
        toolkit::ComponentPtr home = page(*container);
        toolkit::NavigatorOptions options;
        // The page is wrapped in an element that carries m_page's key, which gives refreshing() a
        // root to search from.
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([this, home](toolkit::BuildContext&) {
                return std::make_shared<toolkit::Align>(home, toolkit::Alignment::topLeft,
                                                        std::nullopt, std::nullopt, m_page.key());
            });
        view->setContent(std::make_shared<lumiq::ViewScope>(
            size, false, QSizeF(),
            std::make_shared<lumiq::Theme>(
                lumiq::testing::kitTheme(),
                std::make_shared<toolkit::Navigator>(std::move(options)))));
        settle();
    }
    // One round is not enough, because a finished load can change the page and the new frame can
    // start more work. After three rounds, a second of view time lets animations and short timers
    // run out.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            test_support::drainIdle({&view->timers()});
            view->pump();
        }
        view->advance(std::chrono::seconds(1));
        view->pump();
    }
    // Counts exact matches only: a text that merely contains the wanted one does not count.
    [[nodiscard]] int count(const QString& text)
    {
        int found = 0;
        for (const test_support::ShownText& shown : test_support::shownTexts(*view))
            found += shown.text == text ? 1 : 0;
        return found;
    }

    // Returns the first exact match with its bounds, which the layout tests compare, or nothing
    // when the text is not on screen.
    [[nodiscard]] std::optional<test_support::ShownText> shown(const QString& text)
    {
        for (const test_support::ShownText& found : test_support::shownTexts(*view))
            if (found.text == text)
                return found;
        return std::nullopt;
    }
    // Taps the first match. If the text is missing, the ASSERT ends just this helper and the test
    // goes on.
    void tap(const QString& text)
    {
        const auto found = shown(text);
        ASSERT_TRUE(found) << text.toStdString() << " is not shown";
        view->tap(found->bounds.center());
        settle();
    }
    // Drags down from near the top of the page well past the arming distance and lets go.
    void pullToRefresh()
    {
        const QSizeF size = view->root().renderView().size();
        const QPointF start(size.width() / 2, 140);
        // A third of the height is about 1333 at 4000. It is covered in 20 moves of about 67 each,
        // 10 ms apart, so the page sees a drag of 200 ms and not a single jump.
        const double distance = size.height() / 3;
        view->pointerDown(start, toolkit::PointerDeviceKind::Touch);
        for (int step = 1; step <= 20; ++step) {
            view->advance(std::chrono::milliseconds(10));
            view->pointerMove(start + QPointF(0, distance * step / 20),
                              toolkit::PointerDeviceKind::Touch);
        }
        view->pointerUp(start + QPointF(0, distance), toolkit::PointerDeviceKind::Touch);
        settle();
    }
    // Whether the page's refresh disc is still up: it leaves once the refresh has ended.
    [[nodiscard]] bool refreshing()
    {
        bool found = false;
        // Needs a page on show, since the context of the key is dereferenced. The disc is
        // recognised by its component type, as it has no text to look for.
        visitElements(*dynamic_cast<toolkit::Element*>(m_page.currentContext()),
                      [&found](toolkit::Element& element) {
                          found = found || dynamic_cast<const XbRefreshDisc*>(
                                               &element.component()) != nullptr;
                      });
        return found;
    }
    // Visits the parent before its children and goes through the whole subtree; there is no way to
    // stop early.
    static void visitElements(toolkit::Element& element,
                              const std::function<void(toolkit::Element&)>& visit)
    {
        visit(element);
        element.visitChildren([&visit](toolkit::Element& child) { visitElements(child, visit); });
    }

    // Both answers have to be set before show(), because the page asks for them as it appears.
    // Copied texts go to the list in place of a clipboard.
    void showInvite(XbInviteInfo info, XbShareLink link, double width = 600)
    {
        service->inviteInfo.answer(std::move(info));
        service->shareLink.answer(std::move(link));
        show(
            [this](reactive::Container& c) {
                return std::make_shared<InviteCommissionPage>(
                    c, [this](const std::string& text) { copied.push_back(text); });
            },
            width);
    }
    // Amounts are in yuan here, not in cents as in the panel's answers. The remaining fields keep
    // their defaults.
    static XbInviteInfo inviteWith(std::optional<std::string> code, double commission)
    {
        XbInviteInfo info;
        info.inviteCode = std::move(code);
        info.commissionBalanceYuan = commission;
        info.balanceYuan = 12.5;
        return info;
    }

    // Shared by all pages a test shows. Call counts are therefore totals, and tests with several
    // pages compare differences.
    std::shared_ptr<ScriptedXboardService> service = std::make_shared<ScriptedXboardService>();
    std::unique_ptr<toolkit::HeadlessView> view;
    std::unique_ptr<reactive::Container> container;
    std::vector<std::string> copied;
    std::vector<std::string> failures;

private:
    toolkit::GlobalKey m_page;
};

// Record 0 is replaced after the loop, so of 50 rows one shows 3.00 and 49 show 1.50. Its time of
// 00:05 checks that hours and minutes keep their leading zeros.
TEST_F(InvitePagesTest, RecordsShowEveryRowWithItsMinuteAndAmountOrTheEmptyState)
{
    std::vector<XbCommissionRecord> records;
    for (int i = 0; i < 50; ++i)
        records.push_back({i, 1.5, QDateTime(QDate(2026, 1, 2), QTime(10, 30))});
    records[0] = {100, 3, QDateTime(QDate(2026, 1, 1), QTime(0, 5))};
    service->commissionRecords.answer(records);
    show([](reactive::Container& c) { return std::make_shared<CommissionRecordsPage>(c); });
    EXPECT_EQ(count(QStringLiteral("套餐订单返佣")), 50);
    EXPECT_EQ(count(QStringLiteral("+¥3.00")), 1);
    EXPECT_EQ(count(QStringLiteral("+¥1.50")), 49);
    EXPECT_EQ(count(QStringLiteral("2026-01-01 00:05")), 1);

    service->commissionRecords.answer(std::vector<XbCommissionRecord>{});
    show([](reactive::Container& c) { return std::make_shared<CommissionRecordsPage>(c); });
    EXPECT_EQ(count(QStringLiteral("暂无返佣记录")), 1);
    EXPECT_EQ(count(QStringLiteral("套餐订单返佣")), 0);
}

// An empty backup link drops just its own row. When the first field is false, neither link is
// offered, although both are filled in.
TEST_F(InvitePagesTest, TheSharePageOffersItsLinksWithoutACodeOrSaysNoneIsConfigured)
{
    service->shareLink.answer(XbShareLink{true, "https://d.example", ""});
    show([this](reactive::Container& c) {
        return std::make_shared<ShareFriendPage>(
            c, [this](const std::string& text) { copied.push_back(text); });
    });
    EXPECT_EQ(count(QStringLiteral("主要地址")), 1);
    EXPECT_EQ(count(QStringLiteral("备用地址")), 0);

    service->shareLink.answer(XbShareLink{false, "https://d.example", "https://e.example"});
    show([](reactive::Container& c) { return std::make_shared<ShareFriendPage>(c); });
    EXPECT_EQ(count(QStringLiteral("暂无分享地址")), 1);
    EXPECT_EQ(count(QStringLiteral("主要地址")), 0);
}

// The limit is inclusive: 200.00 gives the button, while 199.99 gives the hint and is shown
// without being rounded up to 200.
TEST_F(InvitePagesTest, WithdrawalOpensAtTheThresholdOfTwoHundred)
{
    showInvite(inviteWith("AB12", 200.00), XbShareLink{});
    EXPECT_TRUE(shown(QStringLiteral("佣金提现")));
    EXPECT_FALSE(shown(QStringLiteral("满 ¥200 可提现")));
    showInvite(inviteWith("AB12", 199.99), XbShareLink{});
    EXPECT_FALSE(shown(QStringLiteral("佣金提现")));
    EXPECT_TRUE(shown(QStringLiteral("满 ¥200 可提现")));
    EXPECT_TRUE(shown(QStringLiteral("199.99")));
}

TEST_F(InvitePagesTest, TheCodeCardStandsInASecondColumnFrom760)
{
    for (const double width : {760.0, 759.0}) {
        showInvite(inviteWith("AB12", 0), XbShareLink{}, width);
        const auto label = shown(QStringLiteral("返佣流程"));
        ASSERT_TRUE(label) << width;
        // Compares two conditions. At 760 the label has to start right of 380, and at 759 it must
        // not start right of 379.5.
        EXPECT_EQ(label->bounds.left() > width / 2, width >= 760) << width;
    }
}

// An empty code counts as missing: the card says that it is being generated, and a tap on copy
// copies nothing. The share card depends on the first field of the link, since the second case
// hides it despite a filled address.
TEST_F(InvitePagesTest, TheCodeIsCopiedAloneAndAMissingOneCannotBe)
{
    XbInviteInfo info = inviteWith("AB12", 0);
    info.commissionRatePercent = 0;
    showInvite(info, XbShareLink{true, "https://d.example", ""});
    EXPECT_TRUE(shown(QStringLiteral("已生效")));
    EXPECT_TRUE(shown(QStringLiteral("%")));
    EXPECT_TRUE(shown(QStringLiteral("人")));
    EXPECT_TRUE(shown(QStringLiteral("分享链接 · 复制下载各种平台的客户端")));
    tap(QStringLiteral("复制"));
    EXPECT_EQ(copied, std::vector<std::string>{"AB12"});
    EXPECT_TRUE(shown(QStringLiteral("邀请码已复制")));

    // The list outlives the page, so the earlier copy has to be cleared before checking that
    // nothing is copied.
    copied.clear();
    showInvite(inviteWith("", 0), XbShareLink{false, "https://d.example", ""});
    EXPECT_TRUE(shown(QStringLiteral("生成中…")));
    EXPECT_FALSE(shown(QStringLiteral("已生效")));
    EXPECT_FALSE(shown(QStringLiteral("分享链接 · 复制下载各种平台的客户端")));
    tap(QStringLiteral("复制"));
    EXPECT_TRUE(copied.empty());
}

// The last three numbers of a case are the calls one pull has to cause per holder. The invite page
// loads invites and link once each and leaves the records alone.
TEST_F(InvitePagesTest, EveryPageLoadsItsHoldersAgainWhenPulledEvenWithShortContent)
{
    service->inviteInfo.answer(inviteWith("AB12", 0));
    service->shareLink.answer(XbShareLink{true, "https://d.example", ""});
    service->commissionRecords.answer(std::vector<XbCommissionRecord>{});
    struct Case {
        const char* name;
        std::function<toolkit::ComponentPtr(reactive::Container&)> page;
        int invites;
        int links;
        int records;
    };
    const std::vector<Case> cases{
        {"invite", [](reactive::Container& c) { return std::make_shared<InviteCommissionPage>(c); },
         1, 1, 0},
        {"records (empty)",
         [](reactive::Container& c) { return std::make_shared<CommissionRecordsPage>(c); }, 0, 0,
         1},
        {"share", [](reactive::Container& c) { return std::make_shared<ShareFriendPage>(c); }, 0, 1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.page);
        // Read after show(), which has already loaded the page once, so the differences below
        // belong to the pull.
        const int invites = service->inviteInfo.calls();
        const int links = service->shareLink.calls();
        const int records = service->commissionRecords.calls();
        pullToRefresh();
        EXPECT_EQ(service->inviteInfo.calls() - invites, c.invites);
        EXPECT_EQ(service->shareLink.calls() - links, c.links);
        EXPECT_EQ(service->commissionRecords.calls() - records, c.records);
        EXPECT_FALSE(refreshing());
    }
}

// The link calls trace the rule: 1 when the page opens, 2 after the first pull, still 2 after a
// pull during the refresh, and 3 once the link has arrived and another pull is allowed.
TEST_F(InvitePagesTest, AnInvitePullShowsTheSkeletonUntilBothHoldersHaveLoadedAgain)
{
    showInvite(inviteWith("AB12", 12.5), XbShareLink{true, "https://d.example", ""});
    ASSERT_TRUE(shown(QStringLiteral("佣金余额")));
    // Has to come before the pull: the next link request then stays open until complete(), while
    // the invite figures are answered as usual.
    auto link = service->shareLink.hold();
    pullToRefresh();
    // The invite figures are back, but the link is not: the old content stays replaced.
    EXPECT_FALSE(shown(QStringLiteral("佣金余额")));
    EXPECT_TRUE(refreshing());
    // A pull meanwhile starts nothing.
    pullToRefresh();
    EXPECT_EQ(service->shareLink.calls(), 2);

    link.complete(XbResult<XbShareLink>::success(XbShareLink{true, "https://e.example", ""}));
    settle();
    EXPECT_TRUE(shown(QStringLiteral("佣金余额")));
    EXPECT_FALSE(refreshing());
    pullToRefresh();
    EXPECT_EQ(service->shareLink.calls(), 3);
}

// A failed reload replaces the old row with the retry text, so outdated figures do not stay on
// screen, and the disc still leaves.
TEST_F(InvitePagesTest, AFailedReloadShowsOnThePageAndEndsTheRefreshQuietly)
{
    service->commissionRecords.answer(
        std::vector<XbCommissionRecord>{{1, 3, QDateTime(QDate(2026, 1, 1), QTime(0, 5))}});
    show([](reactive::Container& c) { return std::make_shared<CommissionRecordsPage>(c); });
    ASSERT_EQ(count(QStringLiteral("+¥3.00")), 1);
    service->commissionRecords.fail(xboard::UnexpectedError{"offline", std::nullopt});
    pullToRefresh();
    EXPECT_EQ(count(QStringLiteral("+¥3.00")), 0);
    EXPECT_EQ(count(QStringLiteral("重试")), 1);
    EXPECT_FALSE(refreshing());
    // The page deals with the error itself, so nothing may reach the sink. The message after << is
    // evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
} // namespace xbpanel
