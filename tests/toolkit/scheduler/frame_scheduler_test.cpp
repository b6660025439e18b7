/*
 * Checks when FrameScheduler asks its timer service for a frame, in which order a frame runs its
 * callbacks, and how Ticker builds on that. Time is virtual: nothing runs until a test advances
 * the clock or drains it with runUntilIdle(). The count of pending timers shows whether a frame is
 * still wanted, and so whether an idle program would really sleep.
 */
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/scheduler/ticker.h"

#include "reactive/timer_service.h"

#include <gtest/gtest.h>

#include <vector>

namespace toolkit {
namespace {

using std::chrono::milliseconds;

TEST(FrameScheduler, SchedulesNothingUntilAFrameIsAskedFor)
{
    reactive::VirtualTimerService timers;
    FrameScheduler scheduler(timers);
    int frames = 0;
    // Registering a persistent callback does not ask for a frame; it joins the frames that
    // something else asks for.
    scheduler.addPersistentFrameCallback([&](FrameTime) { ++frames; });
    EXPECT_EQ(timers.pendingCount(), 0u);
    timers.advance(milliseconds(100));
    EXPECT_EQ(frames, 0);

    // Two requests before the frame runs merge into one frame, and that frame asks for no other.
    scheduler.scheduleFrame();
    scheduler.scheduleFrame();
    timers.runUntilIdle();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(FrameScheduler, RunsPhasesInOrderWithTheFrameTimeStamp)
{
    reactive::VirtualTimerService timers;
    FrameScheduler scheduler(timers);
    std::vector<std::pair<std::string, SchedulerPhase>> seen;
    scheduler.addPersistentFrameCallback([&](FrameTime) {
        seen.emplace_back("persistent", scheduler.phase());
        // Added in the middle of a frame, the post-frame callback still runs at the end of that
        // same frame.
        scheduler.addPostFrameCallback(
            [&](FrameTime) { seen.emplace_back("post", scheduler.phase()); });
    });
    timers.advance(milliseconds(40));
    // This registration is what asks for the frame; scheduleFrame() is not called in this test.
    // The clock already stands at 40 ms, which becomes the stamp.
    scheduler.scheduleFrameCallback([&](FrameTime stamp) {
        seen.emplace_back("transient", scheduler.phase());
        EXPECT_EQ(stamp, milliseconds(40));
    });
    timers.runUntilIdle();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0],
              std::make_pair(std::string("transient"), SchedulerPhase::TransientCallbacks));
    EXPECT_EQ(seen[1],
              std::make_pair(std::string("persistent"), SchedulerPhase::PersistentCallbacks));
    EXPECT_EQ(seen[2], std::make_pair(std::string("post"), SchedulerPhase::PostFrameCallbacks));
    EXPECT_EQ(scheduler.phase(), SchedulerPhase::Idle);
    // The stamp of the last frame stays readable after the scheduler has gone idle.
    EXPECT_EQ(scheduler.currentFrameTimeStamp(), milliseconds(40));
}

TEST(Ticker, ReportsElapsedTimeSinceItsFirstFrameAtTheFrameInterval)
{
    reactive::VirtualTimerService timers;
    FrameScheduler scheduler(timers);
    std::vector<long> elapsed;
    Ticker ticker(scheduler, [&](FrameTime time) { elapsed.push_back(long(time.count())); });
    ticker.start();
    timers.advance(milliseconds(50));
    // The first frame comes at once and counts as 0. The one after 48 would come at 64, beyond the
    // 50 ms.
    EXPECT_EQ(elapsed, (std::vector<long>{0, 16, 32, 48}));
    ticker.stop();
    timers.advance(milliseconds(50));
    EXPECT_EQ(elapsed.size(), 4u);
    // Stopping also withdraws the frame the ticker had already asked for.
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(Ticker, AHeldTickerAsksForNoFrameUntilReleasedAndStaysMutedUnderTickerMode)
{
    reactive::VirtualTimerService timers;
    FrameScheduler scheduler(timers);
    // Shared with the ticker, so that the test can switch the mode while the ticker is started.
    auto enabled = std::make_shared<TickerEnabled>(true);
    std::vector<long> elapsed;
    Ticker ticker(
        scheduler, [&](FrameTime time) { elapsed.push_back(long(time.count())); }, enabled);
    // Held before the start, so that start() itself asks for no frame.
    ticker.setHeld(true);
    ticker.start();
    EXPECT_TRUE(ticker.isMuted());
    // Counted as started, but waiting for no frame.
    EXPECT_EQ(scheduler.activeTickerCount(), 1);
    EXPECT_EQ(scheduler.transientCallbackCount(), 0);
    timers.advance(milliseconds(50));
    EXPECT_TRUE(elapsed.empty());

    // Released while the ticker mode is off it stays muted; the mode turning on starts it.
    enabled->setValue(false);
    ticker.setHeld(false);
    EXPECT_TRUE(ticker.isMuted());
    enabled->setValue(true);
    EXPECT_EQ(scheduler.transientCallbackCount(), 1);
    timers.advance(milliseconds(20));
    // Elapsed time counts from the first frame after the release, not from start() 50 ms earlier,
    // so an animation does not skip ahead.
    EXPECT_EQ(elapsed, (std::vector<long>{0, 16}));
    ticker.stop();
    EXPECT_EQ(scheduler.transientCallbackCount(), 0);
}

} // namespace
} // namespace toolkit
