/*
 * Checks when the tracker asks the core to watch routes and what its state shows afterwards.
 * Acquires, releases, visibility and core status go in; RouteWatch calls come out to a gated
 * handler that holds them until the test answers or fails them, and the answers, like direct
 * applySnapshot reports, end up in the state. The tracker works in microtasks, so a test drains
 * them between an action and the check of its effect. The fixture's timers are virtual, so a retry
 * comes due only when a test advances them. The last two tests build their own containers instead
 * of using the fixture.
 */
#include "app/providers/route_tracker.h"

#include "app/core/core_method_exception.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/core/gated_core_handler.h"
#include "tests/support/drain_idle.h"

#include "reactive/reactive.h"
#include "reactive/spawn.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using providers_test::drainMicrotasks;
using std::chrono::milliseconds;

records::Json snapshot(std::int64_t coreEpoch, std::int64_t routeVersion)
{
    return {{"core-epoch", coreEpoch}, {"route-version", routeVersion}};
}

class RouteTrackerTest : public ::testing::Test {
protected:
    // What the test left under way finishes before its container goes: a caller still suspended
    // then would never be resumed.
    ~RouteTrackerTest() override
    {
        // Failing the calls still held lets their callers resume, and draining then runs them to
        // their end while the container, core and timers still exist.
        core.failWaiting();
        test_support::drainIdle();
    }
    RouteTrackerTest()
    {
        // Initialisation and a connected core are both conditions for watching, as the gate test
        // at the end shows. With them met here, a test's first acquire is enough to send a call.
        container.notifier(initProvider)->setState(true);
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
        drainMicrotasks();
    }

    RouteTracker& tracker() { return *container.notifier(routeTrackerProvider); }
    RouteState state() { return container.read(routeTrackerProvider); }
    std::size_t watchCalls() { return core.countOf(CoreMethod::RouteWatch); }
    void failWatch()
    {
        // Fails the held call and lets the tracker react. No time passes here, so a retry put on a
        // timer is still pending on return.
        core.waiting(CoreMethod::RouteWatch)
            .reply.fail(std::make_exception_ptr(
                core::CoreMethodException(core::codes::fromCore("transport_error"), "pipe broke")));
        drainMicrotasks();
    }
    void answerWatch(std::int64_t coreEpoch, std::int64_t routeVersion)
    {
        core.waiting(CoreMethod::RouteWatch).reply.complete(snapshot(coreEpoch, routeVersion));
        drainMicrotasks();
    }

    // The container holds pointers to the core and the timers, so it is declared last and
    // destroyed first.
    reactive::VirtualTimerService timers;
    providers_test::GatedCoreHandler core;
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core)}, timers};
};

TEST_F(RouteTrackerTest, WatchesFromTheFirstAcquireUntilTheLastRelease)
{
    // A release without an acquire must not push the count below zero. At -1, the two acquires
    // below would make 1, and the first release would already stop the watch that is expected to
    // stay live.
    tracker().release();
    EXPECT_EQ(watchCalls(), 0u);

    tracker().acquire();
    tracker().acquire();
    drainMicrotasks();
    ASSERT_EQ(watchCalls(), 1u);
    EXPECT_EQ(core.calls.back().arguments, records::Json({{"watch", true}}));
    answerWatch(3, 7);
    // The answer supplies core epoch 3 and route version 7, while the host epoch is the tracker's
    // own count and stands at 1 after the first answer.
    EXPECT_EQ(state(), (RouteState{3, 7, 1, false, true, true, 0}));

    tracker().release();
    drainMicrotasks();
    EXPECT_EQ(watchCalls(), 1u);
    EXPECT_TRUE(state().live);

    tracker().release();
    drainMicrotasks();
    ASSERT_EQ(watchCalls(), 2u);
    EXPECT_EQ(core.calls.back().arguments, records::Json({{"watch", false}}));
    // Stopping clears live but leaves synced set: the last known route still counts, though no
    // watch keeps it up to date.
    EXPECT_FALSE(state().live);
    EXPECT_TRUE(state().synced);

    tracker().release();
    drainMicrotasks();
    EXPECT_EQ(watchCalls(), 2u);
}

TEST_F(RouteTrackerTest, RetriesFailedWatchesAfterGrowingDelaysAndStartsOverAfterASuccess)
{
    tracker().acquire();
    drainMicrotasks();
    // Fails the held call and pins the retry to the exact millisecond: for 2 s, nothing at 1999 ms
    // and one call at 2000 ms. The retry itself is left held, so the next use of this lambda has a
    // call to fail.
    const auto expectRetryAfter = [&](milliseconds delay) {
        SCOPED_TRACE(delay.count());
        const std::size_t before = watchCalls();
        failWatch();
        timers.advance(delay - milliseconds(1));
        drainMicrotasks();
        EXPECT_EQ(watchCalls(), before);
        timers.advance(milliseconds(1));
        drainMicrotasks();
        EXPECT_EQ(watchCalls(), before + 1);
    };
    // The delay grows with each failure in a row and then stays at 30 s, which the repeated last
    // entries check.
    for (const int seconds : {1, 2, 5, 10, 30, 30, 30})
        expectRetryAfter(std::chrono::seconds(seconds));

    answerWatch(1, 1);
    core.calls.clear();
    // A success leaves no call held, so a refresh is needed to get one that can fail. Its retry
    // comes after 1 s and not 30 s, which shows that the success reset the sequence.
    reactive::spawn(tracker().refresh(), "refresh");
    drainMicrotasks();
    expectRetryAfter(std::chrono::seconds(1));
    expectRetryAfter(std::chrono::seconds(2));
}

TEST_F(RouteTrackerTest, ADisconnectStopsRetriesAndTheNextReportRaisesTheHostEpochOnce)
{
    tracker().acquire();
    drainMicrotasks();
    answerWatch(1, 1);
    ASSERT_EQ(state().hostEpoch, 1);

    // A new route version from the same core epoch moves the version from 1 to 2 and leaves the
    // host epoch alone.
    tracker().applySnapshot({1, 2});
    EXPECT_EQ(state(), (RouteState{1, 2, 1, false, true, true, 0}));

    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Disconnected);
    drainMicrotasks();
    EXPECT_FALSE(state().synced);
    EXPECT_FALSE(state().live);

    // The disconnect cleared synced, so the first report raises the host epoch from 1 to 2 and
    // sets synced again. The second finds the state synced and changes only the route version.
    tracker().applySnapshot({2, 1});
    tracker().applySnapshot({2, 2});
    EXPECT_EQ(state(), (RouteState{2, 2, 2, false, true, true, 0}));
}

TEST_F(RouteTrackerTest, AReportAfterAStopKeepsTheHostEpochAndSetsLive)
{
    tracker().acquire();
    drainMicrotasks();
    answerWatch(1, 1);
    tracker().release();
    drainMicrotasks();
    ASSERT_FALSE(state().live);

    // Nobody holds the tracker now, yet a report still sets live. The host epoch stays at 1
    // because the stop did not clear synced.
    tracker().applySnapshot({1, 3});
    EXPECT_EQ(state(), (RouteState{1, 3, 1, false, true, true, 0}));
}

TEST_F(RouteTrackerTest, HidingStopsWatchingOnlyWhenSomebodyWatches)
{
    (void)state();
    container.notifier(appVisibleProvider)->setState(false);
    drainMicrotasks();
    EXPECT_EQ(watchCalls(), 0u);

    container.notifier(appVisibleProvider)->setState(true);
    tracker().acquire();
    drainMicrotasks();
    answerWatch(1, 1);
    container.notifier(appVisibleProvider)->setState(false);
    drainMicrotasks();
    ASSERT_EQ(watchCalls(), 2u);
    EXPECT_EQ(core.calls.back().arguments, records::Json({{"watch", false}}));
    EXPECT_FALSE(state().live);

    // The acquire made before hiding still counts, so showing the application again sends the
    // third call without a new acquire.
    container.notifier(appVisibleProvider)->setState(true);
    drainMicrotasks();
    EXPECT_EQ(watchCalls(), 3u);
}

TEST_F(RouteTrackerTest, ARefreshAskedForDuringACallRunsOnceAfterItWithoutARetry)
{
    tracker().acquire();
    drainMicrotasks();
    // Both refreshes arrive while the first call is held. They merge into one follow-up call,
    // which waits for that call to end.
    reactive::spawn(tracker().refresh(), "refresh");
    reactive::spawn(tracker().refresh(), "refresh");
    drainMicrotasks();
    ASSERT_EQ(watchCalls(), 1u);

    // The follow-up takes the place of the retry: the second call goes out without the timers
    // moving.
    failWatch();
    ASSERT_EQ(watchCalls(), 2u);
    answerWatch(1, 1);
    // A retry timer left over from the failure would fire here and make a third call.
    timers.runUntilIdle();
    drainMicrotasks();
    EXPECT_EQ(watchCalls(), 2u);
    EXPECT_TRUE(state().live);
}

TEST_F(RouteTrackerTest, ProxiedFollowsRunningAndSuspensionInTheNextMicrotask)
{
    ASSERT_FALSE(state().proxied);
    // A run time of 0 counts as running, since it is the presence of a value that matters. The
    // state is still unchanged on the next line because proxied is recomputed in a microtask.
    container.notifier(runTimeProvider)->setState(0);
    EXPECT_FALSE(state().proxied);
    drainMicrotasks();
    EXPECT_TRUE(state().proxied);

    // Joining an excluded network turns proxied off although the run time is still set.
    container.notifier(excludeSSIDsProvider)->setState({"cafe"});
    container.notifier(currentSSIDProvider)->setState("cafe");
    drainMicrotasks();
    EXPECT_FALSE(state().proxied);
}

// A frame shown without a core (a gallery's, a bench's) reads as connected: its last watcher
// leaving has no watch to release and nothing to call.
TEST(RouteTrackerWithoutACore, TheLastReleaseCallsNothing)
{
    reactive::Container container{
        {coreHandlerProvider.overrideWithValue(static_cast<core::CoreHandlerInterface*>(nullptr))}};
    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
    auto tracker = container.notifier(routeTrackerProvider);
    tracker->acquire();
    drainMicrotasks();
    tracker->release();
    drainMicrotasks();
    EXPECT_FALSE(container.read(routeTrackerProvider).live);
}

TEST(RouteWatchGate, WatchesOnlyWhenHeldVisibleInitialisedAndConnected)
{
    struct Case {
        const char* name;
        int watchers;
        bool visible;
        bool initialised;
        models::CoreStatus status;
        bool expected;
    };
    using enum models::CoreStatus;
    // Every row but the last breaks exactly one condition, so a failure names the condition that
    // was ignored.
    const Case cases[] = {
        {"no users", 0, true, true, Connected, false},
        {"hidden", 1, false, true, Connected, false},
        {"not initialised", 1, true, false, Connected, false},
        {"core connecting", 1, true, true, Connecting, false},
        {"core disconnected", 1, true, true, Disconnected, false},
        {"all hold", 1, true, true, Connected, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new core and container, so neither the call count nor the watchers
        // carry over from the row before.
        providers_test::GatedCoreHandler core;
        reactive::Container container{{coreHandlerProvider.overrideWithValue(&core)}};
        container.notifier(appVisibleProvider)->setState(c.visible);
        container.notifier(initProvider)->setState(c.initialised);
        container.notifier(coreStatusProvider)->setState(c.status);
        auto tracker = container.notifier(routeTrackerProvider);
        for (int i = 0; i < c.watchers; ++i)
            tracker->acquire();
        // The decision is read before the microtasks run and the call is counted after them, so
        // both the rule and its effect are checked.
        EXPECT_EQ(tracker->shouldWatch(), c.expected);
        drainMicrotasks();
        EXPECT_EQ(core.countOf(CoreMethod::RouteWatch), c.expected ? 1u : 0u);
        core.failWaiting();
        test_support::drainIdle();
    }
}

} // namespace
} // namespace providers
