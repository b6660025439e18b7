/*
 * Checks the shell as a user meets it: which navigation a window width brings, how taps, keys and
 * pushed pages move it, and how failures, expired sessions, updates and the sign-in show. Many
 * tests mount counted tabs that write to a shared log, act through the fixture's taps, and read
 * back the component tree, the shown texts or the log. A test that needs a second start replaces
 * the content with an empty box and shows the shell again. The chip's text functions and the
 * boundary labels are tested without a shell.
 */
#include "tests/app/xboard/shell/frame/shell_fixture.h"

#include "app/widgets/icons/app_images.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/update_offer_memory.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/shell/chrome/xb_account_chip.h"
#include "app/xboard/shell/chrome/xb_bottom_bar.h"
#include "app/xboard/shell/chrome/xb_error_boundary.h"
#include "app/xboard/shell/chrome/xb_nav_rail.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_update_dialog.h"

#include "tests/support/app/shown_images.h"
#include "tests/support/build_probe.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <QtGlobal>

#include <set>
#include <stdexcept>

namespace xbpanel::testing {
namespace {

constexpr QSizeF kDesktop{1280, 720};
// These two widths lie one unit apart, on either side of the layout switch: 601 gets the rail, 600
// still gets the bottom bar.
constexpr QSizeF kNarrowestDesktop{601, 720};
constexpr QSizeF kWidestMobile{600, 720};

// A tab whose state counts how often it was made, and that throws while told to.
struct ShellTabLog {
    // Indexed as the rail's items are: 0 首页, 1 节点, 2 我的, 3 设置. It counts states and not builds, so
    // a kept state leaves the number unchanged and a remade one raises it.
    std::array<int, 4> made{};
    // Read at each build, so a test can switch a failure on or off while the shell is mounted.
    std::array<bool, 4> failing{};
    std::array<toolkit::BuildContext*, 4> contexts{};
};

class CountedTab final : public toolkit::StatefulComponent {
public:
    CountedTab(int index, ShellTabLog& log) : m_index(index), m_log(&log) {}

    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] ShellTabLog& log() const { return *m_log; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    int m_index;
    // Not owned; the log has to outlive the tree that holds the tab.
    ShellTabLog* m_log;
};

class CountedTabState final : public toolkit::StateOf<CountedTab> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        ShellTabLog& log = component().log();
        const auto index = std::size_t(component().index());
        if (log.failing[index])
            throw std::runtime_error("tab build failed");
        log.contexts[index] = &context;
        return std::make_shared<toolkit::Text>(QStringLiteral("tab %1").arg(index));
    }

protected:
    // Runs once for each state, ahead of its first build, so a tab whose build throws is counted
    // as well.
    void initState() override { ++component().log().made[std::size_t(component().index())]; }
};

// Defined down here because make_unique needs the complete CountedTabState, which in turn needs
// CountedTab.
std::unique_ptr<toolkit::State> CountedTab::createState() const
{
    return std::make_unique<CountedTabState>();
}

class XboardAppShellTest : public ShellFixture {
protected:
    // The builder returns a new component at each call, so whether a tab kept its state can be
    // read from `tabs.made`.
    void showCounted(QSizeF size)
    {
        show(size, [this](int index, const XbTabInputs&) -> toolkit::ComponentPtr {
            return std::make_shared<CountedTab>(index, tabs);
        });
    }
    // The position of the first selected item in tree order, or -1 when none is selected. With 设置
    // selected the loop passes three items and returns 3.
    [[nodiscard]] int selectedRailItem()
    {
        int index = 0;
        for (const auto& [item, element] : all<XbRailItem>()) {
            if (item->selected())
                return index;
            ++index;
        }
        return -1;
    }
    // Counts like selectedRailItem, but the bar has three slots, so its last index is 2, for 我的.
    [[nodiscard]] int selectedBarSlot()
    {
        int index = 0;
        for (const auto& [slot, element] : all<XbBottomBarSlot>()) {
            if (slot->selected())
                return index;
            ++index;
        }
        return -1;
    }
    // The search also meets the root navigator, which lies below m_root, so that one is skipped by
    // comparing states. Null means the root navigator is the only one in the tree.
    [[nodiscard]] toolkit::NavigatorState* contentNavigator()
    {
        for (const auto& [navigator, element] : all<toolkit::Navigator>()) {
            auto* state = dynamic_cast<toolkit::StatefulElement*>(element);
            auto* navigatorState = dynamic_cast<toolkit::NavigatorState*>(&state->state());
            if (navigatorState != &rootNavigator())
                return navigatorState;
        }
        return nullptr;
    }
    // The text is captured by value because the page's builder runs after this call has returned.
    void pushOver(toolkit::NavigatorState& navigator, const QString& text)
    {
        (void)navigator.push(std::make_shared<toolkit::PageRoute>(
            [text](toolkit::BuildContext&) { return std::make_shared<toolkit::Text>(text); }));
        settle();
    }

    ShellTabLog tabs;
};

TEST_F(XboardAppShellTest, ANarrowWindowShowsTheBottomBarAndAWiderOneTheRail)
{
    // At the narrowest desktop width the rail must already have its full width and all four items.
    showCounted(kNarrowestDesktop);
    ASSERT_EQ(all<XbNavRail>().size(), 1u);
    EXPECT_EQ(all<XbNavRail>().front().second->findRenderObject() != nullptr, true);
    EXPECT_EQ(static_cast<toolkit::RenderBox*>(all<XbNavRail>().front().second->findRenderObject())
                  ->size()
                  .width(),
              XbNavRail::kWidth);
    EXPECT_EQ(all<XbRailItem>().size(), 4u);
    EXPECT_NE(contentNavigator(), nullptr);
    EXPECT_TRUE(all<XbBottomBar>().empty());

    // Narrowing with Settings selected shows Home selected in the bar.
    ASSERT_TRUE(tapText(QStringLiteral("设置")));
    EXPECT_EQ(selectedRailItem(), 3);
    resize(kWidestMobile);
    EXPECT_TRUE(all<XbNavRail>().empty());
    // The bar has no slot for 设置, which is why the selection has to move when the window narrows.
    ASSERT_EQ(all<XbBottomBarSlot>().size(), 3u);
    const auto* bar =
        static_cast<toolkit::RenderBox*>(all<XbBottomBar>().front().second->findRenderObject());
    EXPECT_EQ(bar->size().height(), XbBottomBar::kHeight + 1);
    EXPECT_EQ(selectedBarSlot(), 0);

    // Widening again, as a window does once it reports its size, brings the rail back.
    resize(kDesktop);
    EXPECT_EQ(all<XbRailItem>().size(), 4u);
    // The selection made on narrowing holds: the wider window shows Home and doesn't go back to
    // 设置.
    EXPECT_TRUE(shows(QStringLiteral("tab 0")));
}

TEST_F(XboardAppShellTest, TheRailsBrandMarkIsTheApplicationIconAtTheTopOfTheRail)
{
    showCounted(kDesktop);
    // Kept for the last check, which compares the drawn pixels with the icon's asset; the other
    // checks use the reported asset name and bounds.
    const QImage frame = view->render();
    const std::vector<test_support::ShownImage> images = test_support::shownImages(*view);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].asset, widgets::appImageAsset(widgets::AppImage::AppIcon));
    EXPECT_EQ(images[0].bounds.size(), QSizeF(XbRailBrand::kMarkSide, XbRailBrand::kMarkSide));
    const auto* rail =
        static_cast<toolkit::RenderBox*>(all<XbNavRail>().front().second->findRenderObject());
    // Maps the rail's own rectangle into the coordinates of the root, so it can be compared with
    // the image's bounds.
    const QRectF railBounds = rail->transformTo(nullptr).mapRect(QRectF(QPointF(), rail->size()));
    EXPECT_TRUE(railBounds.contains(images[0].bounds));
    EXPECT_LT(images[0].bounds.top(), railBounds.top() + 40);
    EXPECT_TRUE(test_support::showsTheAssetsPixels(frame, images[0]));
}

TEST_F(XboardAppShellTest, TappingTheCurrentTabPopsTheContentAreaOnlyOnTheDesktop)
{
    showCounted(kDesktop);
    toolkit::NavigatorState* content = contentNavigator();
    ASSERT_NE(content, nullptr);
    pushOver(*content, QStringLiteral("detail page"));
    pushOver(*content, QStringLiteral("deeper page"));
    // The area's first page and the two pushed ones.
    EXPECT_EQ(content->history().size(), 3u);
    // The rail stays beside a page pushed in the content area.
    EXPECT_TRUE(shows(QStringLiteral("首页")));
    ASSERT_TRUE(tapText(QStringLiteral("首页")));
    // A single tap removes both pushed pages, not just the top one, and the selected tab stays as
    // it was.
    EXPECT_EQ(content->history().size(), 1u);
    EXPECT_TRUE(shows(QStringLiteral("tab 0")));
    EXPECT_EQ(selectedRailItem(), 0);
}

TEST_F(XboardAppShellTest, TheMobileBarSwitchesPagesAndIgnoresTheCurrentTab)
{
    showCounted(kWidestMobile);
    ASSERT_TRUE(tapText(QStringLiteral("我的")));
    EXPECT_EQ(selectedBarSlot(), 2);
    EXPECT_TRUE(shows(QStringLiteral("tab 2")));
    // A second tap on the selected slot must leave both the page and the selection alone.
    ASSERT_TRUE(tapText(QStringLiteral("我的")));
    EXPECT_EQ(selectedBarSlot(), 2);
    // The pages swiped past keep their state.
    ASSERT_TRUE(tapText(QStringLiteral("首页")));
    EXPECT_TRUE(shows(QStringLiteral("tab 0")));
    // Home was left for 我的 and opened again, yet its state was made once.
    EXPECT_EQ(tabs.made[0], 1);
}

TEST_F(XboardAppShellTest, AWindowNarrowedToTheBarTakesItsFirstTap)
{
    // Each tab of the rail is a starting point, including 设置, which has no slot in the bar.
    for (const char* before : {"首页", "节点", "我的", "设置"}) {
        SCOPED_TRACE(before);
        showCounted(kDesktop);
        ASSERT_TRUE(tapText(QString::fromUtf8(before)));
        resize(kWidestMobile);
        const auto mine = test_support::findShownText(*view, QStringLiteral("我的"),
                                                      QRectF(QPointF(), kWidestMobile));
        ASSERT_TRUE(mine);
        // Tapped directly, because tapText would settle with one 1200 ms step and skip the frames
        // this test is about. The loop below draws 60 frames of 16 ms, 960 ms in all.
        view->tap(mine->bounds.center());
        // Frame by frame, as a window draws, so that the move passes the middle page.
        for (int frame = 0; frame < 60; ++frame)
            view->advance(std::chrono::milliseconds(16));
        EXPECT_EQ(selectedBarSlot(), 2);
        EXPECT_TRUE(shows(QStringLiteral("tab 2")));
        // The move from Home to 我的 passes tab 1, and the shell must not come to rest there.
        EXPECT_FALSE(shows(QStringLiteral("tab 1")));
        // Unmounts the shell, so the next starting tab is tried on a new one.
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        view->advance(std::chrono::seconds(1));
    }
}

TEST_F(XboardAppShellTest, UnderReducedMotionPagesJumpAndTheBarDoesNotAnimate)
{
    showCounted(kWidestMobile);
    // The facts describe the whole view, so the size is the view's 1280 by 720 and not that of the
    // narrower window inside it.
    view->setMediaFacts([] {
        toolkit::MediaFacts facts;
        facts.size = kDesktop;
        facts.disableAnimations = true;
        return facts;
    }());
    view->pump();
    const auto shown = test_support::findShownText(*view, QStringLiteral("节点"),
                                                   QRectF(QPointF(), kWidestMobile));
    ASSERT_TRUE(shown);
    // Tapped without settle, and followed by pumps that don't advance the clock: 1200 ms of
    // virtual time would let an animation finish and hide that there was one.
    view->tap(shown->bounds.center());
    view->pump();
    view->pump();
    // One frame later the page is there and nothing is left to animate.
    EXPECT_TRUE(shows(QStringLiteral("tab 1")));
    EXPECT_EQ(view->scheduler().activeTickerCount(), 0);
}

// Each tab a row that takes the focus and says which tab it is when Enter opens it.
TEST_F(XboardAppShellTest, TheKeyboardReachesOnlyTheShownTab)
{
    std::vector<int> opened;
    // The handler captures the index by value, since it runs long after the builder has returned,
    // and `opened` by reference, to collect the presses.
    show(kDesktop, [&opened](int index, const XbTabInputs&) -> toolkit::ComponentPtr {
        toolkit::FocusOptions row;
        row.debugLabel = "tab row " + std::to_string(index);
        row.onKeyEvent = [&opened, index](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
            if (event.type == toolkit::KeyEventType::Down && event.logicalKey == Qt::Key_Return) {
                opened.push_back(index);
                return toolkit::KeyEventResult::Handled;
            }
            return toolkit::KeyEventResult::Ignored;
        };
        return std::make_shared<toolkit::Focus>(
            std::move(row), std::make_shared<toolkit::Text>(QStringLiteral("tab %1").arg(index)));
    });
    // Opening 设置 and returning leaves tab 3 built but hidden. Its row must not take the focus,
    // which a tab that was never built couldn't show.
    ASSERT_TRUE(tapText(QStringLiteral("设置")));
    ASSERT_TRUE(tapText(QStringLiteral("首页")));
    // A set, because the same row can get the focus more than once in twelve presses.
    std::set<std::string> reached;
    for (int press = 0; press < 12; ++press) {
        view->pressKey(Qt::Key_Tab);
        view->pump();
        // There may be no focused node at all, and nodes other than the tab rows are passed over
        // by their label.
        if (const toolkit::FocusNode* focused = view->root().focusManager().primaryFocus())
            if (focused->debugLabel().starts_with("tab row"))
                reached.insert(focused->debugLabel());
        // Enter follows each Tab press wherever the focus is, so a hidden row that took it would
        // put its index into `opened`.
        view->pressKey(Qt::Key_Return);
        settle();
    }
    EXPECT_EQ(reached, std::set<std::string>{"tab row 0"});
    EXPECT_EQ(std::set<int>(opened.begin(), opened.end()), std::set<int>{0});
    EXPECT_EQ(selectedRailItem(), 0) << "Enter on a rail item opens the tab it shows";
}

TEST_F(XboardAppShellTest, OnTheDesktopATabIsBuiltAtItsFirstSelectionAndKeepsItsState)
{
    showCounted(kDesktop);
    EXPECT_EQ(tabs.made, (std::array<int, 4>{1, 0, 0, 0})) << "the first frame builds Home alone";
    ASSERT_TRUE(tapText(QStringLiteral("设置")));
    // Opening 设置 builds tab 3 alone; the two tabs between it and Home are still unbuilt.
    EXPECT_EQ(tabs.made, (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_TRUE(shows(QStringLiteral("tab 3")));
    ASSERT_TRUE(tapText(QStringLiteral("节点")));
    EXPECT_TRUE(shows(QStringLiteral("tab 1")));
    ASSERT_TRUE(tapText(QStringLiteral("设置")));
    ASSERT_TRUE(tapText(QStringLiteral("我的")));
    ASSERT_TRUE(tapText(QStringLiteral("节点")));
    // 设置 and 节点 were each opened twice by now, and the second visits added nothing to the counts.
    EXPECT_EQ(tabs.made, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(XboardAppShellTest, AFailingTabShowsItsFallbackWhileTheRestKeepsWorking)
{
    // Set before mounting, but it takes effect at the tap below, since a desktop tab is first
    // built when it is selected.
    tabs.failing[1] = true;
    showCounted(kDesktop);
    ASSERT_TRUE(tapText(QStringLiteral("节点")));
    // The title carries the tab's label, so the user can tell which part failed.
    EXPECT_TRUE(shows(QStringLiteral("「节点」出错了")));
    EXPECT_TRUE(shows(QStringLiteral("其它功能仍可正常使用")));
    ASSERT_TRUE(tapText(QStringLiteral("我的")));
    EXPECT_TRUE(shows(QStringLiteral("tab 2")));
    EXPECT_EQ(selectedRailItem(), 2);

    // The next build of the tab, once it stops throwing, shows it again.
    tabs.failing[1] = false;
    // Coming back from 我的 builds the tab again, and this time the build doesn't throw.
    ASSERT_TRUE(tapText(QStringLiteral("节点")));
    EXPECT_TRUE(shows(QStringLiteral("tab 1")));
    EXPECT_FALSE(shows(QStringLiteral("「节点」出错了")));
}

TEST_F(XboardAppShellTest, AFailureOutsideEveryBoundarySaysThePageFailed)
{
    showCounted(kDesktop);
    ShellTabLog above;
    // A separate log, so that the failure hits the pushed page alone; the shell's own Home tab
    // reads `tabs` and keeps working.
    above.failing[0] = true;
    (void)rootNavigator().push(std::make_shared<toolkit::PageRoute>(
        [&above](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<CountedTab>(0, above);
        }));
    settle();
    // The page lies above the shell's tabs and has no labelled boundary around it, so the title
    // names no tab.
    EXPECT_TRUE(shows(QStringLiteral("页面出错了")));
}

TEST_F(XboardAppShellTest, EveryStartLogsTheVersion)
{
    // Static because the message handler is a plain function pointer and its lambda can't capture
    // anything. It is cleared since a static keeps its content when the test is repeated in one
    // process.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
    showCounted(kDesktop);
    // Ends the first start; without this the second showCounted could update the mounted shell
    // instead of starting a new one.
    view->setContent(toolkit::ConstrainedBox::sized(0, 0));
    view->pump();
    showCounted(kWidestMobile);
    // The earlier handler is back before the check, so a failing expectation can't leave this one
    // installed.
    qInstallMessageHandler(previous);
    // One line for each of the two starts, whichever layout they had.
    EXPECT_EQ(logged.count(QStringLiteral("[XB-VERSION] v0.0.1-202611120010")), 2);
}

TEST_F(XboardAppShellTest, AnExpiredSessionReturnsToMineOnceForTheNewestNotice)
{
    showCounted(kDesktop);
    pushOver(rootNavigator(), QStringLiteral("a page above"));
    pushOver(rootNavigator(), QStringLiteral("a dialog above"));
    container.notifier(authExpiryNoticeProvider)->notify();
    // Two notices arrive before anything is drawn, so the shell has to handle them together.
    container.notifier(authExpiryNoticeProvider)->notify();
    settle();
    // Both pages above the shell are gone, and 我的, at index 2, is selected.
    EXPECT_EQ(rootNavigator().history().size(), 1u);
    EXPECT_EQ(selectedRailItem(), 2);
    ASSERT_NE(XbCenterToast::current(), nullptr);
    EXPECT_TRUE(shows(QStringLiteral("登录已过期，请重新登录")));

    // Signed in again, a notice changes nothing.
    ASSERT_TRUE(tapText(QStringLiteral("首页")));
    ASSERT_TRUE(signIn());
    pushOver(rootNavigator(), QStringLiteral("a page above"));
    container.notifier(authExpiryNoticeProvider)->notify();
    settle();
    // The shell's page and the one pushed over it: neither was popped, and Home stays selected.
    EXPECT_EQ(rootNavigator().history().size(), 2u);
    EXPECT_EQ(selectedRailItem(), 0);
}

TEST_F(XboardAppShellTest, AnUpdateIsOfferedOnceAndOnlyWhileTheShellIsOnTop)
{
    showCounted(kDesktop);
    pushOver(rootNavigator(), QStringLiteral("a page above"));
    xboard::AppUpdateModel update;
    update.versionCode = 2;
    update.versionName = "2.0.0";
    // The update arrives while a page covers the shell, so the offer has to wait.
    container.notifier(availableUpdateProvider)->set(update);
    settle();
    EXPECT_TRUE(all<XbUpdateDialog>().empty());

    // With the page gone the shell is on top again, and the waiting offer appears without a new
    // notice.
    rootNavigator().pop();
    settle();
    EXPECT_EQ(all<XbUpdateDialog>().size(), 1u);
    // The dialog sits on the root navigator too, so this pop closes it.
    rootNavigator().pop();
    settle();
    EXPECT_TRUE(all<XbUpdateDialog>().empty());

    // A higher version code while the name is still 2.0.0. Neither this change nor the tab switch
    // after it brings a second dialog from the same shell.
    update.versionCode = 3;
    container.notifier(availableUpdateProvider)->set(update);
    ASSERT_TRUE(tapText(QStringLiteral("节点")));
    EXPECT_TRUE(all<XbUpdateDialog>().empty());
}

TEST_F(XboardAppShellTest, AVersionIsOfferedAtOneStartOnlyUnlessItIsForced)
{
    xboard::AppUpdateModel update;
    update.versionCode = 2;
    update.versionName = "2.0.0";
    container.notifier(availableUpdateProvider)->set(update);
    struct Case {
        const char* name;
        const char* version;
        bool force;
        bool offered;
    };
    // The rounds build on each other through the stored preferences. 2.0.0 is offered and
    // remembered, so its second start stays quiet; 2.1.0 differs and is offered; the last round
    // offers 2.1.0 again because it is forced. The version code is 2 throughout, so what counts
    // here is the name.
    for (const Case c :
         {Case{"first start", "2.0.0", false, true},
          Case{"next start, same version", "2.0.0", false, false},
          Case{"a newer version", "2.1.0", false, true}, Case{"forced", "2.1.0", true, true}}) {
        SCOPED_TRACE(c.name);
        update.versionName = c.version;
        update.force = c.force;
        // Set before the shell is shown, so the update is already known at its start.
        container.notifier(availableUpdateProvider)->set(update);
        showCounted(kDesktop);
        EXPECT_EQ(all<XbUpdateDialog>().size(), c.offered ? 1u : 0u);
        // The program ends; the next start is a new shell over the same preferences.
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        settle();
    }
    // The preferences hold the name of the version offered last.
    EXPECT_EQ(preferences.getString(kOfferedUpdateKey), "2.1.0");
}

TEST_F(XboardAppShellTest, AtRestTheShellHasNoTimerAndNoFrameScheduled)
{
    for (const QSizeF size : {kDesktop, kWidestMobile}) {
        showCounted(size);
        // A tab change first, so the check covers a shell that has animated and come to rest, not
        // just one that was mounted.
        ASSERT_TRUE(tapText(QStringLiteral("我的")));
        EXPECT_FALSE(view->scheduler().hasScheduledFrame());
        EXPECT_EQ(view->scheduler().activeTickerCount(), 0);
        // With no frame, ticker or timer left, nothing wakes an idle window.
        EXPECT_EQ(view->timers().pendingCount(), 0u);
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        view->pump();
    }
}

TEST_F(XboardAppShellTest, TheAccountChipFollowsTheSignInAndTheProfile)
{
    // The held reply keeps the profile loading for as long as the test needs to look at that
    // state.
    panel.script("GET /api/v1/user/getSubscribe", xboard::testing::Script::hanging());
    showCounted(kDesktop);
    EXPECT_TRUE(shows(QStringLiteral("未登录")));
    EXPECT_TRUE(shows(QStringLiteral("点击登录 / 注册")));
    // A tap on the chip opens Mine, where a guest finds the login.
    ASSERT_TRUE(tapText(QStringLiteral("点击登录 / 注册")));
    EXPECT_EQ(selectedRailItem(), 2);

    ASSERT_TRUE(signIn());
    // The request leaves through the real client, so the text is awaited instead of expected after
    // a settle.
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("加载中…")); }));
    EXPECT_TRUE(shows(QStringLiteral("正在同步账号信息")));

    // The new script is in place before the held request is released.
    panel.script("GET /api/v1/user/getSubscribe", xboard::testing::Script::fail200("维护中"));
    panel.releaseHangs();
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("账号信息")); }));
    EXPECT_TRUE(shows(QStringLiteral("点击重新加载")));

    panel.script("GET /api/v1/user/getSubscribe",
                 xboard::testing::Script::json(
                     xboard::testing::TestPanel::defaultBody("GET /api/v1/user/getSubscribe")));
    // Invalidating makes the profile load again, now with the default reply.
    container.invalidate(userProfileProvider);
    ASSERT_TRUE(waitFor([this] { return shows(QStringLiteral("基础套餐")); }));
    EXPECT_TRUE(shows(QStringLiteral("user@example.com")));
    EXPECT_TRUE(shows(QStringLiteral("已用 0%")));

    // While a refresh runs, the plan stays.
    panel.script("GET /api/v1/user/getSubscribe", xboard::testing::Script::hanging());
    container.invalidate(userProfileProvider);
    // Waits until the refresh is held at the panel. Without this the checks below could pass
    // before the refresh had begun.
    ASSERT_TRUE(waitFor([this] { return panel.waitingHangs() > 0; }));
    settle();
    // A refresh over a loaded plan keeps showing it; the loading text is for the first load, when
    // there is nothing to show.
    EXPECT_TRUE(shows(QStringLiteral("基础套餐")));
    EXPECT_FALSE(shows(QStringLiteral("加载中…")));
    panel.releaseHangs();
}

TEST(XbAccountChip, TrafficAndExpiryLinesReadAsThePlanStands)
{
    struct TrafficCase {
        const char* name;
        long long used;
        long long total;
        double ratio;
        const char* text;
    };
    // A total of 0 gives the ratio 0 instead of a division by zero, a third reads 33% with the
    // fraction dropped, and 300 of 200 is held at 1.0, so the text stops at 100%.
    const TrafficCase traffic[] = {
        {"no total", 500, 0, 0.0, "已用 0%"},
        {"a third", 1, 3, 1.0 / 3, "已用 33%"},
        {"above the total", 300, 200, 1.0, "已用 100%"},
    };
    for (const TrafficCase& c : traffic) {
        SCOPED_TRACE(c.name);
        XbDomainSubscription plan;
        plan.usedBytes = c.used;
        plan.totalBytes = c.total;
        EXPECT_DOUBLE_EQ(xbChipTrafficRatio(plan), c.ratio);
        EXPECT_EQ(xbChipTrafficText(xbChipTrafficRatio(plan)), QString::fromUtf8(c.text));
    }

    const QDateTime now(QDate(2026, 3, 1), QTime(10, 0));
    struct ExpiryCase {
        const char* name;
        QDateTime expiry;
        XbChipExpiryTexts texts;
    };
    // The moment of expiry itself already counts as expired. From 03-01 10:00 to 03-05 12:00 is 4
    // days and 2 hours, which reads as 4 days; 7200 seconds is less than a day, so it reads as 2
    // hours.
    const ExpiryCase expiries[] = {
        {"now", now, {QStringLiteral("已过期"), QStringLiteral("03-01 到期"), true}},
        {"4 days on",
         QDateTime(QDate(2026, 3, 5), QTime(12, 0)),
         {QStringLiteral("剩余4天"), QStringLiteral("03-05 到期"), false}},
        {"two hours on",
         now.addSecs(7200),
         {QStringLiteral("剩余2小时"), QStringLiteral("03-01 到期"), false}},
    };
    for (const ExpiryCase& c : expiries) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xbChipExpiryTexts(c.expiry, now), c.texts);
    }

    // A subscription with just an email: the title says that there is no plan, and the email
    // becomes the subtitle.
    XbDomainSubscription bare;
    bare.email = "a@b.c";
    const auto loaded = reactive::AsyncValue<XbDomainSubscription>::withData(bare);
    const XbAccountChipLook look = xbAccountChipLook(AuthState::Authenticated, &loaded);
    EXPECT_EQ(look.title, QStringLiteral("未订阅套餐"));
    EXPECT_EQ(look.subtitle, QStringLiteral("a@b.c"));
    // The same loaded data under another sign-in state: while signing in, the chip still reads as
    // signed out, so the state outranks the data.
    EXPECT_EQ(xbAccountChipLook(AuthState::Authenticating, &loaded).title,
              QStringLiteral("未登录"));
}

TEST(XbErrorBoundaryScope, TheNearestLabelWinsAndNoneIsNoLabel)
{
    // Each reader adds the label it finds as it is built, so the entries follow the order of the
    // column.
    std::vector<std::optional<QString>> read;
    const auto reader = [&read] {
        return pelaxon::testing::probe([&read](toolkit::BuildContext& context) {
            read.push_back(XbErrorBoundaryScope::labelOf(context));
        });
    };
    toolkit::HeadlessView view({100, 100});
    // Three positions: outside any boundary, inside one, and inside two, where the inner 节点 must
    // win over the outer 首页.
    view.setContent(toolkit::Flex::column(
        {reader(), std::make_shared<XbErrorBoundary>(reader(), QStringLiteral("我的")),
         std::make_shared<XbErrorBoundary>(
             std::make_shared<XbErrorBoundary>(reader(), QStringLiteral("节点")),
             QStringLiteral("首页"))}));
    view.pump();
    // Exactly three entries, so each reader was built once.
    EXPECT_EQ(read, (std::vector<std::optional<QString>>{std::nullopt, QStringLiteral("我的"),
                                                         QStringLiteral("节点")}));
    // The two forms of the title: a general one without a label, and one that quotes the label.
    EXPECT_EQ(XbErrorFallback::titleFor(std::nullopt), QStringLiteral("页面出错了"));
    EXPECT_EQ(XbErrorFallback::titleFor(QStringLiteral("首页")), QStringLiteral("「首页」出错了"));
}

} // namespace
} // namespace xbpanel::testing
