#include "lumiq_ui/motion/spring.h"
#include "lumiq_ui/motion/spring_presets.h"

#include "tests/support/lumiq_ui/fake_frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

using testing::FakeFrameClock;

TEST(Spring, ReachesItsTargetThenStopsTicking)
{
    FakeFrameClock clock;
    Spring spring(clock, 0.0);
    int notifications = 0;
    spring.addListener([&] { ++notifications; });
    spring.animateTo(springs::lift(), 10.0);
    EXPECT_EQ(spring.destination(), 10.0);
    const int frames = clock.pumpUntilIdle();
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 120);
    EXPECT_EQ(spring.value(), 10.0);
    EXPECT_FALSE(spring.isAnimating());
    EXPECT_EQ(spring.velocity(), 0.0);
    EXPECT_EQ(notifications, frames);
}

TEST(Spring, FollowsTheSpringSimulationFrameByFrame)
{
    FakeFrameClock clock(std::chrono::microseconds(10000));
    Spring spring(clock, 2.0);
    spring.animateTo(springs::track(), 5.0);
    const toolkit::SpringSimulation expected(springs::track(), 2.0, 5.0, 0.0);
    clock.pump(3);
    EXPECT_NEAR(spring.value(), expected.x(0.03), 1e-12);
    EXPECT_NEAR(spring.velocity(), expected.dx(0.03), 1e-9);
}

TEST(Spring, RetargetingKeepsTheVelocityAndRestartsTheClockAtTheFrame)
{
    FakeFrameClock clock(std::chrono::microseconds(10000));
    Spring spring(clock, 0.0);
    spring.animateTo(springs::settle(), 1.0);
    clock.pump(5);
    const double value = spring.value();
    const double velocity = spring.velocity();
    ASSERT_GT(velocity, 0.0);

    spring.animateTo(springs::press(), -1.0);
    EXPECT_EQ(spring.value(), value);
    EXPECT_NEAR(spring.velocity(), velocity, 1e-12);
    const toolkit::SpringSimulation next(springs::press(), value, -1.0, velocity,
                                         {0.001, 0.001, std::sqrt(311.0) * 0.001});
    clock.pump(2);
    EXPECT_NEAR(spring.value(), next.x(0.02), 1e-12);
}

TEST(Spring, AnimatingToTheDestinationAgainStillRestarts)
{
    FakeFrameClock clock(std::chrono::microseconds(10000));
    Spring spring(clock, 0.0);
    spring.animateTo(springs::lift(), 1.0);
    clock.pump(4);
    const double value = spring.value();
    const double velocity = spring.velocity();
    spring.animateTo(springs::glowOut(), spring.destination());
    const double rest = 0.001;
    const toolkit::SpringSimulation restarted(
        springs::glowOut(), value, 1.0, velocity,
        {rest, 0.001, std::sqrt(springs::glowOut().stiffness) * rest});
    clock.pump(1);
    EXPECT_NEAR(spring.value(), restarted.x(0.01), 1e-12);
}

TEST(Spring, JumpStopsAndNotifies)
{
    FakeFrameClock clock;
    Spring spring(clock, 0.0);
    int notifications = 0;
    const Spring::ListenerId id = spring.addListener([&] { ++notifications; });
    spring.animateTo(springs::lift(), 1.0);
    clock.pump(2);
    spring.jumpTo(0.25);
    EXPECT_EQ(spring.value(), 0.25);
    EXPECT_FALSE(spring.isAnimating());
    EXPECT_FALSE(clock.anyTicking());
    EXPECT_EQ(notifications, 3);
    spring.removeListener(id);
    spring.jumpTo(0.5);
    EXPECT_EQ(notifications, 3);
}

TEST(Spring, AccelerationFollowsTheSpringForce)
{
    FakeFrameClock clock;
    Spring spring(clock, 0.0);
    EXPECT_EQ(spring.acceleration(), 0.0);
    spring.animateTo(springs::jelly(), 1.0);
    clock.pump(1);
    const double expected = 100 * (1 - spring.value()) - 8 * spring.velocity();
    EXPECT_NEAR(spring.acceleration(), expected, 1e-9);
}

} // namespace
} // namespace lumiq
