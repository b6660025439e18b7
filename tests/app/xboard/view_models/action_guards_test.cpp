/*
 * Drives three small guards on a virtual clock, so seconds pass only when advance is called and
 * pending timers can be counted. The submit guard wraps a coroutine, while the two countdown
 * guards are read as the clock moves. Both countdown tests also dispose a guard in the middle of
 * its count and check that no timer is left behind.
 */
#include "app/xboard/view_models/xb_cooldown_guard.h"
#include "app/xboard/view_models/xb_refresh_throttle_guard.h"
#include "app/xboard/view_models/xb_submit_guard.h"

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

TEST(ActionGuards, SubmitGuardRunsOneActionAtATimeAndClearsBusyOnFailure)
{
    reactive::VirtualTimerService timers;
    int rebuilds = 0;
    XbSubmitGuard guard([&] { ++rebuilds; });
    int runs = 0;
    bool fail = false;
    const std::function<QCoro::Task<int>()> action = [&]() -> QCoro::Task<int> {
        ++runs;
        // Keeps the first run suspended until the clock moves, so the second call arrives while it
        // is in flight.
        co_await timers.sleep(1s);
        if (fail)
            throw std::runtime_error("refused");
        co_return 7;
    };

    auto first = test_support::start(guard.runGuarded(action));
    auto second = test_support::start(guard.runGuarded(action));
    EXPECT_TRUE(guard.busy());
    ASSERT_TRUE(second->done);
    // The refused call ends at once with an empty optional; it neither waits for the first result
    // nor shares it.
    EXPECT_EQ(second->get(), std::nullopt);
    timers.advance(1s);
    EXPECT_EQ(first->get(), 7);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(guard.busy());
    EXPECT_EQ(rebuilds, 2);

    fail = true;
    auto failing = test_support::start(guard.runGuarded(action));
    timers.advance(1s);
    EXPECT_THROW(failing->get(), std::runtime_error);
    EXPECT_FALSE(guard.busy());
    EXPECT_EQ(runs, 2);
}

TEST(ActionGuards, CooldownCountsDownToZeroAndStopsItsTimer)
{
    reactive::VirtualTimerService timers;
    XbCooldownGuard guard(timers);
    guard.startCooldown();
    EXPECT_EQ(guard.cooldown(), 60);
    timers.advance(30s);
    EXPECT_EQ(guard.cooldown(), 30);
    guard.startCooldown();
    // A start at 30 goes back to the full 60, neither adding up nor being ignored.
    EXPECT_EQ(guard.cooldown(), 60);
    for (int tick = 0; tick < 60; ++tick)
        timers.advance(1s);
    EXPECT_EQ(guard.cooldown(), 0);
    EXPECT_FALSE(guard.isTicking());
    EXPECT_EQ(timers.pendingCount(), 0u);

    guard.startCooldown();
    guard.dispose();
    timers.advance(5s);
    // The count stays where dispose found it, so five more seconds leave it at 60.
    EXPECT_EQ(guard.cooldown(), 60);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(ActionGuards, RefreshThrottleLastsSixtyWholeSeconds)
{
    reactive::VirtualTimerService timers;
    int rebuilds = 0;
    XbRefreshThrottleGuard guard(timers, [&] { ++rebuilds; });
    EXPECT_FALSE(guard.isThrottled());
    guard.markRefreshed();
    EXPECT_EQ(guard.remainingSeconds(), 60);
    EXPECT_EQ(guard.throttleSeconds(), 60);
    // Marking starts the count without a rebuild; the 60 counted below come from the seconds that
    // follow.
    EXPECT_EQ(rebuilds, 0);
    timers.advance(59'900ms);
    // With 100 ms left, the part of a second counts as a whole one, so the guard stays throttled
    // until the full 60 s are over.
    EXPECT_EQ(guard.remainingSeconds(), 1);
    EXPECT_TRUE(guard.isThrottled());
    timers.advance(100ms);
    EXPECT_EQ(guard.remainingSeconds(), 0);
    EXPECT_FALSE(guard.isThrottled());
    EXPECT_EQ(guard.throttleSeconds(), 0);
    EXPECT_FALSE(guard.isTicking());
    EXPECT_EQ(rebuilds, 60);

    // Disposed mid-countdown: the timer goes with it and nothing is rebuilt any more.
    guard.markRefreshed();
    timers.advance(1s);
    const int before = rebuilds;
    guard.dispose();
    EXPECT_EQ(timers.pendingCount(), 0u);
    timers.advance(5s);
    EXPECT_EQ(rebuilds, before);
}

} // namespace
} // namespace xbpanel
