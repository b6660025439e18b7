/*
 * Checks velocity estimates in two ways: by feeding timed positions straight to a tracker, and by
 * dragging on a detector in a headless view and reading what its end callback reports. The first
 * sets the timestamps itself, while the second gets them by advancing the view's clock between
 * events.
 */
#include "toolkit/gestures/velocity_tracker.h"
#include "toolkit/widgets/gesture_detector.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;

TEST(VelocityTracker, SteadyMoveGivesItsSpeedWithinOnePercent)
{
    VelocityTracker tracker;
    // Eleven samples 10 ms apart and 30 px apart: 30 px / 0.01 s = 3,000 px/s, and the tolerance
    // of 30 is one percent of that.
    for (int step = 0; step <= 10; ++step)
        tracker.addPosition(milliseconds(step * 10), QPointF(0, step * 30.0));
    const Velocity velocity = tracker.velocity();
    EXPECT_NEAR(velocity.pixelsPerSecond.y(), 3000.0, 30.0);
    EXPECT_NEAR(velocity.pixelsPerSecond.x(), 0.0, 1e-9);
}

TEST(VelocityTracker, PauseBeforeReleaseMeansNoVelocity)
{
    VelocityTracker tracker;
    for (int step = 0; step <= 5; ++step)
        tracker.addPosition(milliseconds(step * 10), QPointF(step * 30.0, 0));
    // The same place as the sample at 50 ms, but 100 ms later. The fast samples before the gap
    // must not count.
    tracker.addPosition(milliseconds(150), QPointF(150, 0));
    EXPECT_EQ(tracker.velocity().speed(), 0.0);
}

TEST(VelocityTracker, DragEndReportsFlingClampedToTheMaximum)
{
    struct Case {
        const char* name;
        double stepPixels;
        double expected;
    };
    const Case cases[] = {
        {"3,000 px/s", 30, 3000},
        {"20,000 px/s is held at 8,000", 200, 8000},
        {"below the fling minimum", 0.4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty if the end callback does not run, which tells a missing call from a reported
        // velocity of 0.
        std::optional<double> ended;
        GestureCallbacks callbacks;
        callbacks.onVerticalDragEnd = [&ended](const DragEndDetails& details) {
            ended = details.primaryVelocity;
        };
        // Tall enough for the fastest drag to stay inside.
        HeadlessView view(QSizeF(100, 3000));
        view.setContent(std::make_shared<GestureDetector>(callbacks, testing::filled()));
        view.pump();
        QPointF at(50, 10);
        view.pointerDown(at, PointerDeviceKind::Touch);
        // First leave the slop, then move steadily.
        at += QPointF(0, 20);
        view.advance(milliseconds(10));
        view.pointerMove(at, PointerDeviceKind::Touch);
        // Each step takes 10 ms, so 200 px makes 20,000 px/s and 0.4 px makes 40 px/s. The longest
        // drag ends at 10 + 20 + 10 * 200 = 2,030 px.
        for (int step = 0; step < 10; ++step) {
            view.advance(milliseconds(10));
            at += QPointF(0, c.stepPixels);
            view.pointerMove(at, PointerDeviceKind::Touch);
        }
        // The clock stays put between the last move and the up, as a pause here could wipe out the
        // velocity.
        view.pointerUp(at, PointerDeviceKind::Touch);
        ASSERT_TRUE(ended.has_value());
        EXPECT_NEAR(*ended, c.expected, c.expected * 0.01 + 1e-9);
    }
}

} // namespace
} // namespace toolkit
