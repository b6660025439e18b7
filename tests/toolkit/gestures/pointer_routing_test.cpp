/*
 * Puts small component trees in a headless view, sends them synthetic pointer input and checks
 * which callbacks run and with what values. The cases cover taps through a barrier, event
 * positions under a transform, the choice of one handler for scroll input, and enter and exit
 * calls while content changes. Callbacks write to locals captured by reference, so each test
 * declares those locals before the view that can call them. Content swapped in mid-test is
 * followed by a pump before its effects are read.
 */
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/pointer_components.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;
using testing::filled;
using testing::layers;
using testing::placed;
using testing::viewOf;

// Spans 100 to 200 on both axes, so its centre is (150, 150) and a point such as (20, 20) lies
// outside.
const QRectF kBox(100, 100, 100, 100);

// The detector keeps a reference to the counter, so the counter has to outlive it.
ComponentPtr counted(int& taps)
{
    GestureCallbacks callbacks;
    callbacks.onTap = [&taps] { ++taps; };
    return std::make_shared<GestureDetector>(callbacks, filled());
}

TEST(PointerRouting, BarrierHidesOrSwallowsTheTapForTheBoxBelow)
{
    struct Case {
        const char* name;
        PointerPolicy policy;
        int top;
        int below;
    };
    const Case cases[] = {
        {"pass", PointerPolicy::Pass, 1, 0},
        {"ignore", PointerPolicy::Ignore, 0, 1},
        {"absorb", PointerPolicy::Absorb, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int top = 0, below = 0;
        // Both boxes cover the same area, and the one with the barrier comes later in the list, on
        // top. With Pass its detector takes the tap and hides the lower one, Ignore lets the tap
        // fall through, and Absorb stops it for both.
        auto view = viewOf(
            layers({placed(kBox, counted(below)),
                    placed(kBox, std::make_shared<PointerBarrier>(c.policy, counted(top)))}));
        view->tap(kBox.center());
        view->advance(milliseconds(200));
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(below, c.below);
    }
}

TEST(PointerRouting, ListenersGetTheKeptPathInTheirOwnCoordinates)
{
    struct Seen {
        std::vector<std::pair<PointerEventType, QPointF>> events;
    };
    Seen inner, outer;
    // One recorder serves all three callbacks, so the index in events is the order of arrival: 0
    // for the down, 1 for the move, 2 for the up.
    const auto listen = [](Seen& seen) {
        PointerListenerCallbacks callbacks;
        const auto record = [&seen](const PointerEvent& event) {
            seen.events.emplace_back(event.type, event.localPosition());
        };
        callbacks.onDown = record;
        callbacks.onMove = record;
        callbacks.onUp = record;
        return callbacks;
    };
    QTransform scale;
    scale.scale(2, 2);
    // The inner listener sits at (100, 100) under a 2× scale about its top left.
    auto view = viewOf(std::make_shared<Listener>(
        listen(outer),
        layers(
            {filled(), placed(kBox, std::make_shared<Transform>(
                                        scale, std::make_shared<Listener>(listen(inner), filled()),
                                        Alignment::topLeft))}),
        HitTestBehavior::Translucent));
    view->pointerDown({120, 140});
    // Far outside the inner box: it still follows the pointer it got.
    view->pointerMove({20, 40});
    view->pointerUp({20, 40});
    ASSERT_EQ(inner.events.size(), 3u);
    // (120, 140) is (20, 40) away from the box's corner, and undoing the scale halves that to (10,
    // 20).
    EXPECT_EQ(inner.events[0].second, QPointF(10, 20));
    EXPECT_EQ(inner.events[2].first, PointerEventType::Up);
    // (20 - 100) / 2 = -40 and (40 - 100) / 2 = -30: a position outside the box goes negative and
    // is not clamped to the edge.
    EXPECT_EQ(inner.events[2].second, QPointF(-40, -30));
    ASSERT_EQ(outer.events.size(), 3u);
    EXPECT_EQ(outer.events[1].second, QPointF(20, 40));
}

TEST(PointerRouting, WheelAndTrackpadPanReachOnlyTheDeepestRegisteredHandler)
{
    std::vector<std::string> handled;
    // Set once the view exists. The callbacks capture the pointer variable by reference and read
    // it when an event arrives, so it must be set before the first wheel event.
    PointerSignalResolver* resolver = nullptr;
    const auto scroller = [&](const std::string& name, ComponentPtr child) {
        PointerListenerCallbacks callbacks;
        // The name is captured by value because the callback outlives this call of scroller.
        const auto offer = [&handled, &resolver, name](const PointerEvent& event) {
            resolver->registerHandler(event, [&handled, name](const PointerEvent& seen) {
                handled.push_back(name + " " + std::to_string(int(seen.scrollDelta.y())));
            });
        };
        callbacks.onScroll = offer;
        // Registering at the start of a pan is enough: the same handler is called again for the
        // updates and the end.
        callbacks.onPanZoomStart = offer;
        return std::make_shared<Listener>(callbacks, std::move(child), HitTestBehavior::Opaque);
    };
    auto view = viewOf(scroller("outer", layers({placed(kBox, scroller("inner", filled()))})));
    resolver = &view->root().gestures().signalResolver();
    view->wheel(kBox.center(), QPoint(0, -120));
    // A wheel delta of -120 arrives as a scroll of 60, half the size with the sign turned. The
    // single entry also shows that the outer handler, though offered, did not run.
    EXPECT_EQ(handled, std::vector<std::string>{"inner 60"});
    handled.clear();
    view->trackpadScroll(kBox.center(), QPointF(0, -10), Qt::ScrollBegin);
    view->trackpadScroll(kBox.center(), QPointF(0, -5), Qt::ScrollUpdate);
    view->trackpadScroll(kBox.center(), QPointF(0, 0), Qt::ScrollEnd);
    // A pan reports its running total, not each step: 10, then 10 + 5 = 15, and the end adds 0.
    EXPECT_EQ(handled, (std::vector<std::string>{"inner 10", "inner 15", "inner 15"}));
    // Outside the inner box the outer one is the deepest.
    handled.clear();
    view->wheel({20, 20}, QPoint(0, 120));
    EXPECT_EQ(handled, std::vector<std::string>{"outer -60"});
}

TEST(PointerRouting, HoverEnterAndExitStayPairedWhenTheRegionMovesUnderAStillMouse)
{
    int enters = 0, exits = 0;
    // Each call builds a new region on the same two counters, so the totals run on across content
    // swaps.
    const auto scene = [&](QRectF rect) {
        MouseRegionCallbacks callbacks;
        callbacks.onEnter = [&enters](const PointerEvent&) { ++enters; };
        callbacks.onExit = [&exits](const PointerEvent&) { ++exits; };
        return layers(
            {placed(rect, std::make_shared<MouseRegion>(callbacks, MouseCursor::Click, filled()))});
    };
    auto view = viewOf(scene(kBox));
    EXPECT_EQ(view->cursor(), MouseCursor::Basic);
    view->hover(kBox.center());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(view->cursor(), MouseCursor::Click);
    // The region moves away from the mouse, then back under it, then the mouse leaves.
    view->setContent(scene(kBox.translated(200, 0)));
    // No mouse event is sent here. The region now spans x 300 to 400 while the mouse stays at 150,
    // so the frame itself has to bring the exit.
    view->pump();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(view->cursor(), MouseCursor::Basic);
    view->setContent(scene(kBox));
    view->pump();
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(view->cursor(), MouseCursor::Click);
    view->mouseLeave();
    EXPECT_EQ(exits, 2);
    view->advance(milliseconds(100));
    EXPECT_TRUE(view->isIdle());
}

TEST(PointerRouting, ARegionRemovedFromUnderTheMouseReportsNoExit)
{
    int exits = 0;
    MouseRegionCallbacks callbacks;
    callbacks.onExit = [&exits](const PointerEvent&) { ++exits; };
    auto view = viewOf(layers(
        {placed(kBox, std::make_shared<MouseRegion>(callbacks, MouseCursor::Click, filled()))}));
    view->hover(kBox.center());
    ASSERT_EQ(view->cursor(), MouseCursor::Click);
    view->setContent(layers({}));
    view->pump();
    // Unlike a region that moves away, one taken out of the tree gets no exit call, so its owner
    // cannot rely on onExit to balance onEnter. The cursor falls back all the same.
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(view->cursor(), MouseCursor::Basic);
}

} // namespace
} // namespace toolkit
