/*
 * Drives RunningSwitch, which turns the core's listeners on and off, against a recording core,
 * applier and traffic port and a virtual clock. A request passes through switchRunning, setRunning
 * or startOnLaunch, and the tests then look at three places: the run time and other providers in
 * the container, the ordered list of core calls, and the pushes the applier recorded. The run time
 * is set before the core has answered, so many cases check that it agrees with the listeners again
 * once the request has ended. Tests of an ordinary start call markInitialised first, because a
 * plain start does nothing before that.
 */
#include "app/providers/actions/running_switch.h"

#include "app/core/core_method_exception.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace providers {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using test_support::processUntil;

// Member order matters here. The container needs the core and timers of the base class, and
// running comes last because its ports use applier, traffic, vpn, vpnGate and mayConnect.
// Destruction runs in reverse, so running goes before all that it uses.
class RunningSwitchTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    RunningSwitchTest()
    {
        global.setContainer(container);
        vpn.port = 7890;
    }

    void markInitialised() { container.notifier(initProvider)->setState(true); }
    // Empty means stopped; otherwise it is the elapsed time in milliseconds, so 3 s of running
    // reads 3000.
    [[nodiscard]] std::optional<std::int64_t> runTime() { return container.read(runTimeProvider); }
    // Keeps the order and the repeats of the listener calls but leaves out other core methods, so
    // a test can compare the whole sequence without naming calls such as TrafficReset.
    [[nodiscard]] std::vector<CoreMethod> listenerCalls() const
    {
        std::vector<CoreMethod> found;
        for (const CoreMethod method : core.methods())
            if (method == CoreMethod::ListenerStart || method == CoreMethod::ListenerStop)
                found.push_back(method);
        return found;
    }

    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core)}, timers};
    GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers_test::RecordingTraffic traffic;
    models::VpnOptions vpn;
    // While set and open, the listener changes wait for the VPN options.
    std::optional<reactive::SharedCompleter<void>> vpnGate;
    // Whether a start may connect, as the panel edition answers it before and after sign-in.
    bool mayConnect = true;
    RunningSwitch running{container, debouncer, global,
                          RunningSwitchPorts{applier, traffic,
                                             [this]() -> QCoro::Task<models::VpnOptions> {
                                                 // A gate that was completed stays in place and lets
                                                 // later calls through at once, so a test opens it
                                                 // once and need not reset it.
                                                 if (vpnGate && !vpnGate->isCompleted())
                                                     co_await vpnGate->future();
                                                 co_return vpn;
                                             },
                                             [this] { return mayConnect; }}};
};

// Three requests overlap while the gate holds the first stop: stop, start, stop. When the gate
// opens, the start has already been overtaken, so the core sees two calls for three requests. The
// overtaken start still answers true, as being superseded is not a failure.
TEST_F(RunningSwitchTest, AStartSupersededBeforeItsListenerChangeRanIsSkipped)
{
    markInitialised();
    vpnGate.emplace();
    // Begun without waiting for the end, since the next two requests have to arrive while this one
    // is held at the gate.
    auto first = test_support::start(running.switchRunning(RunIntent::Stop));
    auto started = test_support::start(running.switchRunning(RunIntent::Start));
    EXPECT_TRUE(runTime().has_value()) << "running at once, before the core answered";
    auto stopped = test_support::start(running.switchRunning(RunIntent::Stop));
    vpnGate->complete();
    processUntil([&] { return first->done && started->done && stopped->done; });

    EXPECT_TRUE(started->get());
    EXPECT_TRUE(stopped->get());
    EXPECT_EQ(listenerCalls(), (std::vector{CoreMethod::ListenerStop, CoreMethod::ListenerStop}));
    EXPECT_FALSE(runTime().has_value());
    EXPECT_EQ(container.read(runningVpnOptionsProvider), std::nullopt);
}

// The run time and the proxy state part ways during a start: the first is set at once, the second
// turns on only after the listener call succeeded. Otherwise the desktop would send its traffic to
// a port on which nothing listens yet.
TEST_F(RunningSwitchTest, TheSystemProxyFollowsAStartOnlyOnceTheListenersRun)
{
    markInitialised();
    std::vector<bool> proxyStarted;
    const reactive::Subscription following = container.listen(
        proxyStateProvider,
        [&](const models::ProxyState*, const models::ProxyState& next) {
            proxyStarted.push_back(next.isStart);
        },
        reactive::Fire::Immediately);

    vpnGate.emplace();
    auto started = test_support::start(running.switchRunning(RunIntent::Start));
    EXPECT_TRUE(runTime().has_value());
    EXPECT_EQ(proxyStarted, std::vector{false}) << "the listeners do not run yet";
    vpnGate->complete();
    processUntil([&] { return started->done; });
    EXPECT_TRUE(started->get());
    EXPECT_EQ(proxyStarted, (std::vector{false, true}));

    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Stop))->get());
    // Drops the true of the successful start, which would make the none_of check below fail. An
    // empty list passes that check too, so a failed start may publish false or nothing.
    proxyStarted.clear();
    core.failures[CoreMethod::ListenerStart] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("no_response"), "the core is gone"));
    EXPECT_THROW(outcome(running.switchRunning(RunIntent::Start))->get(),
                 core::CoreMethodException);
    EXPECT_FALSE(runTime().has_value());
    EXPECT_TRUE(std::ranges::none_of(proxyStarted, [](bool on) { return on; }))
        << "a failed start never pointed the desktop at the core";
}

// A stop that fails with no_response counts as stopped, as there is no core left to run anything:
// run time and traffic are cleared. After another error the listeners may still run, so the run
// time comes back and the traffic stays.
TEST_F(RunningSwitchTest, AFailedStopStaysStoppedOnlyWhenTheCoreIsGone)
{
    struct Case {
        const char* name;
        const char* code;
        std::optional<std::int64_t> runTime;
        bool trafficCleared;
    };
    // The run time of the second row is the 5 s advanced below, so the restored value continues
    // the old run; a restart from zero would read 0.
    const Case cases[] = {
        {"core gone", "no_response", std::nullopt, true},
        {"another error", "listener_busy", 5000, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        markInitialised();
        core.failures.clear();
        ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
        EXPECT_EQ(container.read(runningVpnOptionsProvider), vpn);
        container.notifier(trafficsProvider)->add(models::Traffic{1, 2});
        container.notifier(totalTrafficProvider)->setState(models::Traffic{10, 20});
        timers.advance(5s);
        core.failures[CoreMethod::ListenerStop] = std::make_exception_ptr(
            core::CoreMethodException(core::codes::fromCore(row.code), "stop failed"));

        // The outcome holds the exception until get() rethrows it, so the checks below see the
        // state after the failed stop has ended.
        const auto stopped = outcome(running.switchRunning(RunIntent::Stop));

        EXPECT_THROW(stopped->get(), core::CoreMethodException);
        EXPECT_EQ(runTime(), row.runTime);
        EXPECT_EQ(container.read(trafficsProvider).empty(), row.trafficCleared);
        EXPECT_EQ(container.read(totalTrafficProvider) == models::Traffic{}, row.trafficCleared);
        EXPECT_EQ(core.argumentsOf(CoreMethod::TrafficReset).size(), row.trafficCleared ? 1u : 0u);
        core.calls.clear();
        // With the failure removed, the extra stop succeeds and the next row begins from a stopped
        // state.
        core.failures.clear();
        outcome(running.switchRunning(RunIntent::Stop));
        // Forgets the calls of that extra stop, so its traffic reset is not counted in the next
        // row, which expects none.
        core.calls.clear();
    }
}

// Being on an excluded network suspends the core without refusing the start: the user sees it
// running, yet no listener call goes out until the network changes.
TEST_F(RunningSwitchTest, ASuspendedStartShowsRunningAndStartsTheListenersWhenTheSuspensionEnds)
{
    markInitialised();
    container.notifier(excludeSSIDsProvider)->setState({"Cafe"});
    container.notifier(currentSSIDProvider)->setState("Cafe");

    EXPECT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
    EXPECT_TRUE(runTime().has_value());
    EXPECT_TRUE(listenerCalls().empty());

    container.notifier(currentSSIDProvider)->setState("Home");
    running.scheduleSuspend();
    // Timers move only when advanced, so the scheduled check runs here and not before. The
    // listener change it leads to is asynchronous, hence the wait that follows.
    timers.advance(600ms);
    processUntil([&] { return !listenerCalls().empty(); });
    EXPECT_EQ(listenerCalls(), std::vector{CoreMethod::ListenerStart});
}

// Before initialisation a plain start answers true but leaves everything alone; only
// Initialize::Yes pushes the configuration and starts the listeners.
TEST_F(RunningSwitchTest, AnInitialisingStartPushesWithForceAndTheListenersTogether)
{
    EXPECT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
    EXPECT_TRUE(applier.requests.empty()) << "a plain start before initialisation does nothing";
    EXPECT_FALSE(runTime().has_value());

    EXPECT_TRUE(outcome(running.switchRunning(RunIntent::Start, Initialize::Yes))->get());
    ASSERT_EQ(applier.requests.size(), 1u);
    EXPECT_EQ(applier.requests[0].force, Force::Yes);
    EXPECT_EQ(listenerCalls(), std::vector{CoreMethod::ListenerStart});
    EXPECT_FALSE(global.startupPending);
    EXPECT_TRUE(runTime().has_value());

    // The listeners start along with the push and do not wait for its result, so a refused push
    // has to stop them again. That is why the last listener call must be a stop.
    applier.result = false;
    EXPECT_FALSE(outcome(running.setRunning(RunIntent::Start, Initialize::Yes))->get());
    EXPECT_FALSE(runTime().has_value()) << "a failed push turns the state off again";
    EXPECT_EQ(listenerCalls().back(), CoreMethod::ListenerStop);
}

// A start with an outdated setup still succeeds, but it schedules one forced apply so that the
// core does not go on with the old configuration.
TEST_F(RunningSwitchTest, APlainStartReappliesWhenTheSetupIsNoLongerCurrent)
{
    markInitialised();
    applier.setupCurrent = false;
    EXPECT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
    EXPECT_EQ(applier.scheduled, std::vector{Force::Yes});
    EXPECT_TRUE(core.argumentsOf(CoreMethod::TrafficReset).empty()) << "only a stop resets";
}

// The settings keep their defaults here. The launch pushes once with force and brings up neither
// the listeners nor the run time.
TEST_F(RunningSwitchTest, StartOnLaunchWithoutAutoRunOnlyPushes)
{
    outcome(running.startOnLaunch());
    ASSERT_EQ(applier.requests.size(), 1u);
    EXPECT_EQ(applier.requests[0].force, Force::Yes);
    EXPECT_FALSE(applier.requests[0].preloadInvoke);
    EXPECT_TRUE(listenerCalls().empty());
    EXPECT_FALSE(runTime().has_value());
}

// Before sign-in neither the start switch (a hot key, the tray) nor the start at launch
// connects; the launch still pushes the configuration.
TEST_F(RunningSwitchTest, AStartThatMayNotConnectChangesNothing)
{
    mayConnect = false;
    models::AppSettingProps settings = container.read(appSettingProvider);
    // With autoRun on, mayConnect is the only thing that can hold the launch back from connecting.
    settings.autoRun = true;
    container.notifier(appSettingProvider)->setState(settings);
    outcome(running.startOnLaunch());
    ASSERT_EQ(applier.requests.size(), 1u);
    EXPECT_FALSE(applier.requests[0].preloadInvoke);
    // Rules out the other reason for doing nothing. A start before initialisation answers true,
    // while a refused one answers false.
    markInitialised();
    EXPECT_FALSE(outcome(running.switchRunning(RunIntent::Start))->get());
    EXPECT_FALSE(outcome(running.switchRunning(RunIntent::Start, Initialize::Yes))->get());

    // Still the single push of the launch: the initialising start was refused before it reached
    // the applier.
    EXPECT_EQ(applier.requests.size(), 1u);
    EXPECT_TRUE(listenerCalls().empty());
    EXPECT_FALSE(runTime().has_value());
    EXPECT_FALSE(container.read(isStartProvider));

    // The port asks for this member on each start, so the new answer counts without building the
    // switch again.
    mayConnect = true;
    EXPECT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
    EXPECT_EQ(listenerCalls(), std::vector{CoreMethod::ListenerStart});
}

// The run time is taken from the clock and not from the number of ticks. Hidden for 3 s it stands
// at 3000, and the tick on becoming visible brings it straight to 6000, although only one update
// was added.
TEST_F(RunningSwitchTest, TheTickerCountsOnlyWhileTheWindowIsVisible)
{
    markInitialised();
    outcome(running.switchRunning(RunIntent::Start));
    const int afterStart = traffic.updates;
    EXPECT_EQ(afterStart, 1) << "one tick at once";
    timers.advance(3s);
    EXPECT_EQ(traffic.updates, afterStart + 3);
    EXPECT_EQ(runTime(), 3000);

    container.notifier(appVisibleProvider)->setState(false);
    timers.advance(3s);
    EXPECT_EQ(traffic.updates, afterStart + 3);
    EXPECT_EQ(runTime(), 3000) << "the run time waits for the next tick";

    container.notifier(appVisibleProvider)->setState(true);
    EXPECT_EQ(traffic.updates, afterStart + 4);
    EXPECT_EQ(runTime(), 6000);
    timers.advance(1s);
    EXPECT_EQ(traffic.updates, afterStart + 5);
}

} // namespace
} // namespace providers
