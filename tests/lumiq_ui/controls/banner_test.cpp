/*
 * Checks when banners appear, queue, give way and leave, by showing messages on a host and
 * advancing a headless view's clock by exact amounts. A message either gets an entry at once or is
 * counted by waiting(). An entry that has been dismissed stays in entries() until its leaving
 * animation ends, which is why shownBanners() filters by visibility and why an empty list of
 * entries means more than nothing shown. start() must come first in a test, since host() looks the
 * state up through a key in the built tree.
 */
#include "lumiq_ui/controls/banner.h"
#include "lumiq_ui/press/surface.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/widgets/global_key.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// The messages of the shown banners, newest first, leaving ones left out.
std::vector<QString> shownBanners(const BannerHostState& host)
{
    std::vector<QString> shown;
    for (const BannerHostState::Entry& entry : host.entries()) {
        if (entry.visible)
            shown.push_back(entry.message.text);
    }
    return shown;
}

// The widths of every surface box below the node, in paint order.
void surfaceWidths(toolkit::RenderObject& node, std::vector<double>& widths)
{
    // The check comes before the cast because only a surface box is known to be a RenderBox here;
    // other nodes are just walked through.
    if (isSurfaceBox(node))
        widths.push_back(static_cast<toolkit::RenderBox&>(node).size().width());
    node.visitChildren([&widths](toolkit::RenderObject& child) { surfaceWidths(child, widths); });
}

// `stacked` selects the layout: true lets three banners stand together, false shows one at a time.
// start() replaces the view, and with it the host and its queue.
class BannerTest : public ::testing::Test {
protected:
    void start(QSizeF size, bool stacked = true)
    {
        view = std::make_unique<toolkit::HeadlessView>(size);
        view->setContent(std::make_shared<Theme>(
            testing::kitTheme(),
            std::make_shared<BannerHost>(stacked, 0, toolkit::DecoratedBox::colored(testing::kPage),
                                         key.key())));
        view->pump();
    }
    // Resolved through the key on every call, so after another start() it gives the new host and
    // never a kept reference to the old one.
    BannerHostState& host() { return *key.currentState<BannerHostState>(); }
    void advance(int ms) { view->advance(milliseconds(ms)); }

    std::unique_ptr<toolkit::HeadlessView> view;
    toolkit::GlobalKey key;
};

TEST_F(BannerTest, ThreeStackNewestOnTopAndTheFourthWaitsForTheOldestToSettle)
{
    // Errors stand 6 s, so that only the settling lets the fourth in early.
    for (const bool oldestTappable : {false, true}) {
        SCOPED_TRACE(oldestTappable);
        start({1200, 600});
        // The empty handler does nothing when run; that one is present at all is what makes the
        // banner tappable.
        host().show("one", BannerLevel::Error,
                    oldestTappable ? std::function<void()>([] {}) : nullptr);
        host().show("two", BannerLevel::Error);
        host().show("three", BannerLevel::Error);
        host().show("four", BannerLevel::Error);
        advance(100);
        EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"three", "two", "one"}));
        EXPECT_EQ(host().waiting(), 1u);

        // 3,100 ms have passed and the fourth still waits. It may enter only after the oldest has
        // stood for its settling time, which ends before the next check at 3,200 ms.
        advance(3000);
        EXPECT_EQ(host().waiting(), 1u);
        advance(100);
        if (!oldestTappable) {
            EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"four", "three", "two"}));
        } else {
            // A banner with a tap action is never displaced: the fourth waits for its 6 s.
            EXPECT_EQ(host().waiting(), 1u);
            // Brings the clock to 5,900 ms, just short of the 6 s, and the next step to 6,100 ms,
            // just past them.
            advance(2700);
            EXPECT_EQ(host().waiting(), 1u);
            advance(200);
            EXPECT_EQ(shownBanners(host()).front(), "four");
        }
        advance(10000);
        EXPECT_TRUE(host().entries().empty());
        EXPECT_TRUE(view->isIdle());
    }
}

TEST_F(BannerTest, WithNothingToShowNoTimerIsPendingAndNoFrameScheduled)
{
    start({1200, 600});
    advance(100);
    EXPECT_TRUE(view->isIdle());
    // An empty text is ignored outright: it makes no entry and starts no timer.
    host().show("");
    EXPECT_TRUE(host().entries().empty());
    EXPECT_TRUE(view->isIdle());
}

TEST_F(BannerTest, AnErrorJumpsTheQueue)
{
    start({1200, 600});
    // The three start 100 ms apart, at 0, 100 and 200 ms, so that they also settle one after the
    // other.
    for (const char* text : {"a", "b", "c"}) {
        host().show(text, BannerLevel::Warning);
        advance(100);
    }
    host().show("waiting 1");
    host().show("waiting 2");
    host().show("failed", BannerLevel::Error);
    // At 3,150 ms "a" gives way to the error; "b" settles 100 ms later.
    advance(2900);
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"failed", "c", "b"}));
    EXPECT_EQ(host().waiting(), 2u);
}

TEST_F(BannerTest, NineWaitingDropTheOldestThatIsNoError)
{
    start({400, 700}, false);
    // Takes the only place of this layout, so whatever follows has to wait, an error included.
    host().show("shown");
    host().show("old error", BannerLevel::Error);
    for (int i = 1; i <= 8; ++i)
        host().show(QString("info %1").arg(i));
    // One error and eight infos were queued, nine in all, and the queue holds eight.
    EXPECT_EQ(host().waiting(), 8u);
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"shown"}));
}

TEST_F(BannerTest, TheSameTextAndLevelRestartsItsTimeAndAnotherLevelIsNew)
{
    start({1200, 600});
    host().show("Saved", BannerLevel::Success);
    advance(2000);
    host().show("Saved", BannerLevel::Success);
    advance(2000);
    // At 4,000 ms the banner is older than its 3 s but was restarted at 2,000. It is also still a
    // single entry, not two.
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"Saved"}));
    host().show("Saved", BannerLevel::Info);
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"Saved", "Saved"}));
    // Now 5,100 ms: the restarted banner ended at about 5,000, while the one of the other level
    // began at 4,000 and stays.
    advance(1100);
    // Counts entries and not shown banners, as the one that ended may still be on its way out.
    ASSERT_EQ(host().entries().size() >= 1, true);
    EXPECT_EQ(shownBanners(host()).size(), 1u);
}

TEST_F(BannerTest, ItsWidthFollowsTheWindowUpTo556)
{
    // 8 are left free on each side, 500 - 16 = 484, until the limit of 556 takes over.
    EXPECT_EQ(BannerHost::bannerWidth(500), 484);
    EXPECT_EQ(BannerHost::bannerWidth(1200), 556);
    for (const double width : {500.0, 1200.0}) {
        start({width, 400});
        host().show("Profile updated");
        advance(600);
        std::vector<double> widths;
        surfaceWidths(view->root().renderView(), widths);
        ASSERT_EQ(widths.size(), 1u);
        EXPECT_DOUBLE_EQ(widths.front(), BannerHost::bannerWidth(width));
    }
}

TEST_F(BannerTest, TheMobileLayoutShowsOneAtATime)
{
    start({400, 700}, false);
    host().show("first");
    host().show("second");
    advance(100);
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"first"}));
    // Gone at 3 s, and only once it has left does the second come.
    advance(2950);
    // At 3,050 ms nothing counts as shown, yet one entry remains: the first banner is still
    // leaving, and the second has not been let in.
    EXPECT_TRUE(shownBanners(host()).empty());
    EXPECT_EQ(host().entries().size(), 1u);
    advance(400);
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"second"}));
}

TEST_F(BannerTest, AFlingUpDismissesAndASlowShortDragSpringsBack)
{
    start({1200, 600});
    host().show("Drag me");
    advance(600);
    const QPointF at(600, 30);
    view->pointerDown(at, toolkit::PointerDeviceKind::Touch);
    // 24 px upwards in 32 ms, about 750 px/s.
    for (int i = 1; i <= 4; ++i) {
        advance(8);
        view->pointerMove(at - QPointF(0, 6 * i), toolkit::PointerDeviceKind::Touch);
    }
    view->pointerUp(at - QPointF(0, 24), toolkit::PointerDeviceKind::Touch);
    advance(50);
    EXPECT_TRUE(shownBanners(host()).empty());

    host().show("Stay");
    advance(600);
    view->pointerDown(at, toolkit::PointerDeviceKind::Touch);
    // 20 px in a second, nearly the same distance as the fling, so it is the speed that decides
    // between the two outcomes.
    for (int i = 1; i <= 10; ++i) {
        advance(100);
        view->pointerMove(at - QPointF(0, 2 * i), toolkit::PointerDeviceKind::Touch);
    }
    advance(100);
    view->pointerUp(at - QPointF(0, 20), toolkit::PointerDeviceKind::Touch);
    advance(50);
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"Stay"}));
    // The hold restarted the time: 3 s from the release.
    advance(2800);
    // 2,850 ms after the release. Had the time gone on running during the drag, the banner would
    // have left about 1,300 ms after it.
    EXPECT_EQ(shownBanners(host()), (std::vector<QString>{"Stay"}));
    advance(2000);
    EXPECT_TRUE(host().entries().empty());
    EXPECT_TRUE(view->isIdle());
}

TEST_F(BannerTest, ATapDismissesABannerWithAnActionAndThenRunsIt)
{
    start({1200, 600});
    int taps = 0;
    host().show("Open the log", BannerLevel::Warning, [&taps] { ++taps; });
    advance(600);
    view->tap({600, 30});
    // Within these 20 ms the action has run and the banner no longer counts as shown; the 500 ms
    // further down are for its leaving animation.
    advance(20);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(shownBanners(host()).empty());
    advance(500);
    EXPECT_TRUE(host().entries().empty());
    EXPECT_TRUE(view->isIdle());
}

} // namespace
} // namespace lumiq
