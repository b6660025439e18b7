/*
 * Drives AnimationController on a virtual clock, so each value can be checked at an exact time. A
 * test starts a run, advances by zero to let the first frame set the start time, and then advances
 * in steps that the scheduler cuts into 16 ms frames. Timed runs, spring simulations and the
 * animations derived from a controller are covered, along with the statuses they report. Where a
 * run has ended, no frame may stay requested.
 */
#include "toolkit/scheduler/animation_controller.h"

#include "toolkit/animation/curves.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/tween.h"

#include "reactive/timer_service.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using std::chrono::milliseconds;

AnimationControllerOptions options(milliseconds duration, double value = 0.0, double lower = 0.0,
                                   double upper = 1.0)
{
    AnimationControllerOptions result;
    result.duration = duration;
    result.value = value;
    result.lowerBound = lower;
    result.upperBound = upper;
    return result;
}

// The scheduler holds on to the timers, so they are declared first and destroyed last. Controllers
// are locals of the test bodies and are gone before either.
class AnimationControllerTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    FrameScheduler scheduler{timers};
};

TEST_F(AnimationControllerTest, ForwardRunsLinearlyOverItsDurationAndCompletes)
{
    // 160 ms is ten frames, so the frame at 80 ms falls exactly on the half and the one at 160 ms
    // exactly on the end.
    AnimationController controller(scheduler, options(milliseconds(160)));
    std::vector<AnimationStatus> statuses;
    // The listener writes to a vector that is destroyed before the controller, hence the removal
    // at the end of the test.
    const ListenerId id =
        controller.addStatusListener([&] { statuses.push_back(controller.status()); });
    controller.forward();
    // The first frame comes at once and starts the clock; values follow the elapsed time.
    timers.advance(milliseconds(0));
    EXPECT_DOUBLE_EQ(controller.value(), 0.0);
    timers.advance(milliseconds(80));
    EXPECT_NEAR(controller.value(), 0.5, 1e-9);
    timers.advance(milliseconds(100));
    EXPECT_DOUBLE_EQ(controller.value(), 1.0);
    // One entry per change: the frames in between move the value but report no status.
    EXPECT_EQ(statuses, (std::vector{AnimationStatus::Forward, AnimationStatus::Completed}));
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(timers.pendingCount(), 0u);
    controller.removeStatusListener(id);
}

TEST_F(AnimationControllerTest, ReverseFromTheMiddleTakesTheRemainingShareOfTheDuration)
{
    // Starting at 0.5, half of the range is left, so the run takes 100 of the 200 ms. The frame at
    // 96 ms still shows about 0.02, and the next one, at 112 ms, is past the end and lands on
    // exactly 0.
    AnimationController controller(scheduler, options(milliseconds(200), 0.5));
    controller.reverse();
    // The status turns at the call itself, before any frame has run.
    EXPECT_EQ(controller.status(), AnimationStatus::Reverse);
    timers.advance(milliseconds(0));
    timers.advance(milliseconds(96));
    EXPECT_GT(controller.value(), 0.0);
    timers.advance(milliseconds(16));
    EXPECT_DOUBLE_EQ(controller.value(), 0.0);
    EXPECT_EQ(controller.status(), AnimationStatus::Dismissed);
}

TEST_F(AnimationControllerTest, ZeroDurationJumpsToTheEnd)
{
    // Default options give no duration. The clock is not advanced here, so the jump and the status
    // must both come from within forward().
    AnimationController controller(scheduler);
    controller.forward();
    EXPECT_DOUBLE_EQ(controller.value(), 1.0);
    EXPECT_EQ(controller.status(), AnimationStatus::Completed);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST_F(AnimationControllerTest, SpringSimulationSettlesWhereTheSimulationEnds)
{
    // The wide bounds leave room for the spring to swing past 1.0 on its way, which bounds of 0 to
    // 1 would not. The zero duration plays no part, as the simulation decides when the run ends.
    AnimationController controller(scheduler, options(milliseconds(0), 0.0, -10.0, 10.0));
    const auto spring = std::make_shared<SpringSimulation>(
        SpringDescription::withDurationAndBounce(0.4, 0.3), 0.0, 1.0, 0.0);
    controller.animateWith(spring);
    timers.advance(milliseconds(0));
    timers.advance(milliseconds(96));
    // Mid-flight the controller shows the simulation at the elapsed time.
    EXPECT_NEAR(controller.value(), spring->x(0.096), 1e-9);
    EXPECT_NEAR(controller.velocity(), spring->dx(0.096), 1e-9);
    timers.runUntilIdle();
    EXPECT_FALSE(controller.isRunning());
    // A spring only approaches its target, so the end is checked within its own tolerance, whereas
    // the velocity of a controller at rest is exactly zero.
    EXPECT_NEAR(controller.value(), 1.0, spring->tolerance().distance);
    EXPECT_DOUBLE_EQ(controller.velocity(), 0.0);
}

TEST_F(AnimationControllerTest, ASimulationMayRunInTheDirectionGivenAndOnAShiftedClock)
{
    AnimationControllerOptions shifted = options(milliseconds(0), 0.5);
    // The controller reads every elapsed time 10 ms ahead.
    shifted.elapsedTime = [](FrameTime elapsed) {
        return std::chrono::microseconds(elapsed) + std::chrono::milliseconds(10);
    };
    AnimationController controller(scheduler, shifted);
    // Heading for 0, but starting with a push away from it.
    const auto spring = std::make_shared<SpringSimulation>(
        SpringDescription::withDurationAndBounce(0.3, 0.0), 0.5, 0.0, 2.0);
    // The spring starts at +2.0 per second, which by itself would count as Forward; the direction
    // given here overrides that and also makes the end Dismissed.
    controller.animateWith(spring, AnimationDirection::Reverse);
    EXPECT_EQ(controller.status(), AnimationStatus::Reverse);
    timers.advance(milliseconds(0));
    // The first frame has an elapsed time of 0 and so reads the simulation at 10 ms; the frame at
    // 32 ms reads it at 42 ms.
    EXPECT_NEAR(controller.value(), spring->x(0.010), 1e-9);
    timers.advance(milliseconds(32));
    EXPECT_NEAR(controller.value(), spring->x(0.042), 1e-9);
    timers.runUntilIdle();
    EXPECT_EQ(controller.status(), AnimationStatus::Dismissed);

    // Without a direction the first velocity decides, as before.
    controller.animateWith(spring);
    EXPECT_EQ(controller.status(), AnimationStatus::Forward);
    // Ends the second run by hand, as only its starting status matters.
    controller.stop();
}

TEST_F(AnimationControllerTest, CurvedAndTweenedAnimationsFollowTheParent)
{
    AnimationController controller(scheduler, options(milliseconds(100)));
    // Each link refers to the one before it, so the declaration order matters: the subscription
    // goes first and the controller last.
    CurvedAnimation curved(controller, curves::easeIn());
    TweenAnimation<double> tweened(curved, Tween<double>{10.0, 20.0});
    int notifications = 0;
    const ListenerSubscription subscription(tweened, [&] { ++notifications; });
    controller.setValue(0.5);
    EXPECT_DOUBLE_EQ(curved.value(), curves::easeIn().transform(0.5));
    EXPECT_DOUBLE_EQ(tweened.value(), 10.0 + 10.0 * curves::easeIn().transform(0.5));
    // One setValue() passes through the curve and the tween as a single notification, without any
    // frame.
    EXPECT_EQ(notifications, 1);
}

} // namespace
} // namespace toolkit
