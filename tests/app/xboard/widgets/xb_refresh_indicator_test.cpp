/*
 * Pulls on a list inside a refresh indicator and checks when its callback runs, how long the
 * spinner stays and where the disc rests. XbRefreshStage builds the list, counts the calls and
 * gives the indicator a task that stays open until finish() completes or fails it. A typical test
 * drags, settles, looks at the spinner and the call count, then finishes and settles again to see
 * the view come to rest. Errors that reach the process-wide failure sink are collected in the
 * stage, so just one stage should be alive at a time.
 */
#include "app/xboard/widgets/xb_refresh_disc.h"
#include "app/xboard/widgets/xb_refresh_indicator.h"
#include "app/xboard/widgets/xb_spinner.h"

#include "reactive/failure_report.h"
#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"

#include "tests/app/xboard/widgets/panel_view_stage.h"

#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

using std::chrono::milliseconds;

constexpr double kXbRefreshViewHeight = 600;
// A sixth of the view arms the pull; these go well past it, or stay well short.
constexpr double kXbLongPull = 220;
// A sixth of the 600 high view is 100, so 220 is well past the arming point and 50 is half of it.
constexpr double kXbShortPull = 50;

// A list of 40 rows of 48 inside a refresh indicator whose callback counts its calls and hands
// out a task that ends when the test says.
class XbRefreshStage {
public:
    // The two platforms are independent: `platform` selects the scroll physics, while
    // `themePlatform` goes into the theme and decides whether a disc is drawn.
    explicit XbRefreshStage(toolkit::TargetPlatform platform = toolkit::TargetPlatform::Windows,
                            double startOffset = 0,
                            lumiq::TargetPlatform themePlatform = lumiq::TargetPlatform::Windows)
        : m_controller(startOffset)
    {
        // The sink is global and captures this stage, so the destructor must clear it before
        // `failures` goes away.
        reactive::setFailureSink(
            [this](const reactive::Failure& failure) { failures.push_back(failure.error); });
        auto behavior = std::make_shared<toolkit::ScrollBehavior>();
        behavior->platform = platform;
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &m_controller;
        toolkit::SliverChildBuilderDelegate rows{
            [](toolkit::BuildContext&, int) -> toolkit::ComponentPtr {
                // 40 rows of 48 make 1920, against a view of 600. The list can therefore scroll by
                // 1320, and the start offsets of 100 and 400 are both in range.
                return toolkit::ConstrainedBox::sized(std::nullopt, 48, nullptr);
            },
            40,
            {}};
        stage.theme = lumiq::testing::kitTheme(lumiq::Brightness::Light, themePlatform);
        stage.show(std::make_shared<toolkit::ScrollConfiguration>(
                       behavior, std::make_shared<XbRefreshIndicator>(
                                     [this]() -> QCoro::Task<void> {
                                         ++calls;
                                         // A fresh completer for each call, because the one before
                                         // it may already be complete and would end the new
                                         // refresh at once.
                                         m_done = reactive::SharedCompleter<void>();
                                         return m_done.future();
                                     },
                                     std::make_shared<toolkit::ListView>(options, rows))),
                   360, kXbRefreshViewHeight);
    }
    ~XbRefreshStage() { reactive::setFailureSink({}); }

    // Drags the pointer down by `distance` (up when negative) in 10 ms steps, then lets go.
    void drag(double distance, int steps = 20)
    {
        const QPointF from(180, 200);
        stage.view.pointerDown(from, toolkit::PointerDeviceKind::Touch);
        // The clock advances before each move, so the moves are spread over time like a real drag:
        // 220 in 20 steps is 11 every 10 ms. The last step lands exactly on `distance`, where the
        // pointer is then lifted.
        for (int i = 1; i <= steps; ++i) {
            stage.view.advance(milliseconds(10));
            stage.view.pointerMove(from + QPointF(0, distance * i / steps),
                                   toolkit::PointerDeviceKind::Touch);
        }
        stage.view.pointerUp(from + QPointF(0, distance), toolkit::PointerDeviceKind::Touch);
        stage.view.pump();
    }
    void finish(bool fail = false)
    {
        if (fail)
            m_done.fail(std::make_exception_ptr(std::runtime_error("offline")));
        else
            m_done.complete();
        // Completing the task only queues what waits for it. The queue is run first, so that the
        // frame pumped afterwards shows the result.
        reactive::MicrotaskQueue::main().drain();
        stage.view.pump();
    }
    // Lets every motion run out, a fling of the list included.
    void settle() { stage.view.advance(milliseconds(5000)); }

    [[nodiscard]] bool spinning() { return !stage.all<XbSpinner>().empty(); }
    [[nodiscard]] bool discShown() { return !stage.all<XbRefreshDisc>().empty(); }
    // The disc's box: the one of its size.
    [[nodiscard]] const toolkit::RenderBox* discBox()
    {
        for (const toolkit::RenderBox* box : stage.renders<toolkit::RenderBox>()) {
            // Boxes that have not been laid out are passed over before their size is asked for.
            // The first match is returned, or null when no disc is built.
            if (box->hasSize() && box->size() == QSizeF(XbRefreshDisc::kSize, XbRefreshDisc::kSize))
                return box;
        }
        return nullptr;
    }
    [[nodiscard]] double offset() const { return m_controller.position().pixels(); }

private:
    // Declared before the stage: its list holds the controller until the view is torn down.
    toolkit::ScrollController m_controller;
    reactive::SharedCompleter<void> m_done;

public:
    testing::PanelViewStage stage;
    int calls = 0;
    std::vector<std::string> failures;
};

TEST(XbRefreshIndicator, APullPastTheTopRefreshesOnceUntilItsTaskEnds)
{
    // Clamping physics reports the pull as overscroll; bouncing physics as scrolling above 0,
    // and springs back from there without ending the scroll first.
    const toolkit::TargetPlatform platforms[] = {toolkit::TargetPlatform::Windows,
                                                 toolkit::TargetPlatform::IOS};
    for (const toolkit::TargetPlatform platform : platforms) {
        SCOPED_TRACE(int(platform));
        // Built anew for each platform, so the call count starts at 0 and the failure sink belongs
        // to the current stage.
        XbRefreshStage refresh(platform);
        EXPECT_TRUE(refresh.stage.view.isIdle());
        refresh.drag(kXbLongPull);
        refresh.settle();
        EXPECT_EQ(refresh.calls, 1);
        EXPECT_TRUE(refresh.spinning());

        // Another pull while it refreshes changes nothing.
        refresh.drag(kXbLongPull);
        refresh.settle();
        EXPECT_EQ(refresh.calls, 1);
        EXPECT_TRUE(refresh.spinning());

        refresh.finish();
        refresh.settle();
        EXPECT_FALSE(refresh.discShown());
        EXPECT_TRUE(refresh.stage.view.isIdle());

        // Once it is done, the next pull refreshes again.
        refresh.drag(kXbLongPull);
        refresh.settle();
        EXPECT_EQ(refresh.calls, 2);
        refresh.finish();
        refresh.settle();
        EXPECT_TRUE(refresh.failures.empty());
    }
}

TEST(XbRefreshIndicator, PullsThatDoNotReachTheTopRunNothing)
{
    struct Case {
        const char* name;
        double startOffset;
        double distance;
    };
    // Where the drag starts decides. From offset 100 a pull of 320 uses 100 to reach the top and
    // has 220 left, which would be enough from the top itself, yet nothing runs. From 400 a pull
    // of 220 ends at 180, still inside the list.
    const Case cases[] = {
        {"too short a pull", 0, kXbShortPull},
        {"a push into the list", 0, -kXbLongPull},
        {"a pull that starts down the list and hits the top", 100, kXbLongPull + 100},
        {"a pull within the list", 400, kXbLongPull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XbRefreshStage refresh(toolkit::TargetPlatform::Windows, c.startOffset);
        refresh.drag(c.distance);
        refresh.settle();
        EXPECT_EQ(refresh.calls, 0);
        EXPECT_FALSE(refresh.discShown());
        EXPECT_TRUE(refresh.stage.view.isIdle());
    }
}

TEST(XbRefreshIndicator, ADiscFollowsThePullAndRestsBelowTheEdge)
{
    XbRefreshStage refresh;
    const QPointF from(180, 200);
    refresh.stage.view.pointerDown(from, toolkit::PointerDeviceKind::Touch);
    // Lower than any real position, so the first comparison passes.
    double lastTop = -1e9;
    for (int i = 1; i <= 10; ++i) {
        refresh.stage.view.advance(milliseconds(10));
        refresh.stage.view.pointerMove(from + QPointF(0, 20.0 * i),
                                       toolkit::PointerDeviceKind::Touch);
        // Lays out the frame for this move; otherwise the disc's box would still be at its earlier
        // place.
        refresh.stage.view.pump();
        ASSERT_TRUE(refresh.discShown());
        ASSERT_NE(refresh.discBox(), nullptr);
        const double top = refresh.stage.rectOf(*refresh.discBox()).top();
        // Equal is allowed, since the disc may stop following before the finger does. It must not
        // move back up.
        EXPECT_GE(top, lastTop);
        lastTop = top;
    }
    // The finger is still down. The spinner belongs to the refresh, which begins after release.
    EXPECT_FALSE(refresh.spinning());
    refresh.stage.view.pointerUp(from + QPointF(0, 200), toolkit::PointerDeviceKind::Touch);
    refresh.settle();
    EXPECT_TRUE(refresh.spinning());
    ASSERT_NE(refresh.discBox(), nullptr);
    EXPECT_DOUBLE_EQ(refresh.stage.rectOf(*refresh.discBox()).top(),
                     XbRefreshIndicator::kDisplacement);
    // The list itself never moved.
    EXPECT_EQ(refresh.offset(), 0);
    // Ends the pending task before the stage is torn down.
    refresh.finish();
}

TEST(XbRefreshIndicator, AFailingRefreshEndsTheSpinnerAndIsReported)
{
    XbRefreshStage refresh;
    refresh.drag(kXbLongPull);
    refresh.settle();
    ASSERT_TRUE(refresh.spinning());
    refresh.finish(true);
    refresh.settle();
    EXPECT_FALSE(refresh.discShown());
    EXPECT_TRUE(refresh.stage.view.isIdle());
    // Comparing the whole list also shows that the error was reported once and not twice.
    EXPECT_EQ(refresh.failures, std::vector<std::string>{"offline"});
}

TEST(XbRefreshIndicator, UnderAnAndroidThemeAPullRefreshesWithoutADisc)
{
    XbRefreshStage refresh(toolkit::TargetPlatform::Windows, 0, lumiq::TargetPlatform::Android);
    refresh.drag(kXbLongPull);
    // Checked straight after the release, with no settling: with no disc to move into place, the
    // callback has already run.
    EXPECT_EQ(refresh.calls, 1);
    EXPECT_FALSE(refresh.discShown());
    refresh.finish();
    refresh.settle();
    EXPECT_TRUE(refresh.stage.view.isIdle());
}

} // namespace
} // namespace xbpanel
