/*
 * Runs the tester against small pages in a 400 × 300 view, with a second virtual clock beside the
 * view's own. The pages cover a route push that settles, an animation that never does and a list
 * far taller than the view. Failures the tester is expected to raise are caught with
 * EXPECT_NONFATAL_FAILURE, so the test passes only when they occur with the given text.
 */
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace test_support {
namespace {

using namespace std::chrono_literals;

class PageTesterTest : public ::testing::Test {
protected:
    toolkit::HeadlessView view{QSizeF(400, 300)};
    reactive::VirtualTimerService beside;
    toolkit::GlobalKey navigatorKey;
    // Declared last and so destroyed first: its destructor unmounts and settles through `view` and
    // `beside`, which must still exist then.
    PageTester tester{view, {.clock = &beside}};
};

TEST_F(PageTesterTest, SettlesAPushedPageAndLeavesLaterTimersPending)
{
    // The fixture's key goes to the app through the mount options, which is how the tap handler
    // reaches the navigator it pushes on.
    tester.mount(
        std::make_shared<toolkit::GestureDetector>(
            toolkit::GestureCallbacks{
                .onTap =
                    [this] {
                        (void)navigatorKey.currentState<toolkit::NavigatorState>()->push(
                            std::make_shared<lumiq::CardPageRoute>([](toolkit::BuildContext&) {
                                return std::make_shared<toolkit::Text>("Opened");
                            }));
                    }},
            std::make_shared<toolkit::Text>("Open")),
        {.navigatorKey = navigatorKey});
    // Both timers are set after mounting, so settling the mount uses up none of their delay. The 5
    // ms one falls due while the push animates; the 10 s one lies far beyond its end.
    bool later = false;
    bool besideFired = false;
    const reactive::TimerHandle laterTimer =
        view.timers().schedule(10s, [&later] { later = true; });
    const reactive::TimerHandle besideTimer =
        beside.schedule(5ms, [&besideFired] { besideFired = true; });

    ASSERT_TRUE(tester.tapText("Open"));

    EXPECT_TRUE(tester.shows("Opened"));
    EXPECT_FALSE(view.scheduler().hasScheduledFrame()) << "the push has run to its end";
    EXPECT_TRUE(besideFired) << "the clock beside moved with the view's";
    EXPECT_FALSE(later) << "settling stops once nothing is left to draw";
    EXPECT_LT(view.timers().now(), 10s);
}

TEST_F(PageTesterTest, AnAnimationThatNeverEndsFailsNamingWhatIsPendingButTakesAFramedTap)
{
    bool tapped = false;
    const auto page =
        toolkit::Flex::column({std::make_shared<lumiq::LoadingBar>(true),
                               std::make_shared<toolkit::GestureDetector>(
                                   toolkit::GestureCallbacks{.onTap = [&tapped] { tapped = true; }},
                                   std::make_shared<toolkit::Text>("Stop"))});
    // The mount fails on its default budget but leaves the page in place, and the rest of the test
    // works on that page.
    EXPECT_NONFATAL_FAILURE(tester.mount(page),
                            "did not settle in 600 frames: a frame is still scheduled");
    EXPECT_NONFATAL_FAILURE(tester.pumpAndSettle(20), "did not settle in 20 frames");

    const std::chrono::milliseconds before = view.timers().now();
    bool besideFired = false;
    const reactive::TimerHandle besideTimer =
        beside.schedule(40ms, [&besideFired] { besideFired = true; });
    // Three intervals of 16 ms make 48 ms, enough to pass the 40 ms timer. The clock moves in
    // whole milliseconds, so the distance can be compared exactly.
    tester.pump(3 * toolkit::defaults::kFrameInterval);
    EXPECT_EQ(view.timers().now() - before, 48ms);
    EXPECT_TRUE(besideFired) << "the clock beside keeps pace";

    // Settling after this tap would fail the test, since the loading bar is still moving.
    EXPECT_TRUE(tester.tapText("Stop", AfterTap::Frame));
    EXPECT_TRUE(tapped);
}

TEST_F(PageTesterTest, ScrollsATextFarDownTheListIntoViewAndTapsIt)
{
    QString tapped;
    std::vector<toolkit::ComponentPtr> rows;
    // A hundred rows of 40 make a list 4000 high in a view of 300; row 80 starts at 3200, well
    // below the first screen.
    for (int row = 0; row < 100; ++row) {
        const QString label = QStringLiteral("Row %1").arg(row);
        // `label` is captured by value because it ends with each turn of the loop, while the
        // handler runs later.
        rows.push_back(std::make_shared<toolkit::GestureDetector>(
            toolkit::GestureCallbacks{.onTap = [&tapped, label] { tapped = label; }},
            toolkit::ConstrainedBox::sized(400, 40, std::make_shared<toolkit::Text>(label))));
    }
    tester.mount(std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(rows))));
    ASSERT_FALSE(tester.shows("Row 80"));

    ASSERT_TRUE(tester.scrollTo("Row 80", QMarginsF(0, 40, 0, 40)));
    const std::optional<ShownText> shown = tester.find("Row 80");
    ASSERT_TRUE(shown);
    // Keeping 40 clear at the top and bottom of 300 leaves 40 to 260, a height of 220.
    EXPECT_TRUE(QRectF(0, 40, 400, 220).contains(shown->bounds));
    ASSERT_TRUE(tester.tapText("Row 80"));
    EXPECT_EQ(tapped, "Row 80");

    // Row 2 starts at 80 in the list and now lies above the view, so this covers the upward turn
    // of the wheel.
    ASSERT_TRUE(tester.scrollTo("Row 2")) << "back up";
    EXPECT_NONFATAL_FAILURE(tester.scrollTo("Row 200"), "no turn of the wheel brings \"Row 200\"");
    EXPECT_NONFATAL_FAILURE(tester.tapText("Row 200"), "no \"Row 200\" is shown");
}

} // namespace
} // namespace test_support
