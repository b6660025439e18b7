/*
 * Drives CoreRecovery on a virtual clock, from the loss of the core to its return or to giving up.
 * coreLost marks the run as stopped, then the recovery sleeps, asks CoreAction for a restart, and
 * sleeps longer after each failure. RunningSwitch starts the listeners again if they ran before
 * and the user has not switched meanwhile. Time moves only when a test advances the timers, so a
 * test must first let the recovery reach its sleep and then advance.
 */
#include "app/providers/actions/core_recovery.h"

#include "app/common/core_home.h"
#include "app/core/core_method_exception.h"
#include "app/core/desktop/desktop_core_failure.h"
#include "app/providers/actions/core_action.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using reactive::Milliseconds;
using test_support::processUntil;

// Recovery, action and switch share one container, one recording core and one set of virtual
// timers. The recovery is declared last because it refers to the action and the switch, and so it
// is destroyed before them.
class CoreRecoveryTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    CoreRecoveryTest()
    {
        global.setContainer(container);
        container.notifier(initProvider)->setState(true);
        // The recovery tests begin with a connected core; a test about a core that is down sets
        // the status itself.
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
        for (const std::string_view name : common::kGeoDataFiles)
            test_support::writeFile(
                assets.filePath(QString::fromUtf8(name.data(), qsizetype(name.size()))), "geo");
        core.answers[CoreMethod::CoreInitialized] = true;
        core.answers[CoreMethod::ProviderList] = records::Json::array();
    }

    // Puts the listeners in the running state a recovery has to restore. The assertions return
    // from this helper only, not from the calling test, which is also why it returns void.
    // Clearing the calls makes listenerStarts count only what comes after.
    void startRunning()
    {
        ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
        ASSERT_TRUE(container.read(proxyStateProvider).isStart);
        core.calls.clear();
    }
    // Waits until the recovery sleeps before its next attempt, or has ended.
    void settle()
    {
        // Virtual time that passes before a sleep is registered would not count towards it, so the
        // clock may be advanced only after this wait.
        processUntil([&] { return timers.pendingCount() > 0 || !recovery.isRecovering(); });
        QCoreApplication::processEvents();
    }
    // Lets the virtual clock run to just before `delay` has passed, then to it, and answers
    // how many restarts were asked for at each of the two moments.
    std::pair<int, int> restartsAround(Milliseconds delay)
    {
        settle();
        // For a delay of 1,000 ms the clock moves 999 ms and then 1 ms. A restart that comes early
        // shows in the first number of the pair, one that comes on time only in the second.
        timers.advance(delay - Milliseconds(1));
        QCoreApplication::processEvents();
        const int before = core.restarts;
        timers.advance(Milliseconds(1));
        // This waits for a restart to be asked for, so the helper suits only delays after which
        // one is due.
        processUntil([&] { return core.restarts > before; });
        // A failed attempt goes back to sleep, and a later call can measure the next delay only
        // once that sleep is registered.
        settle();
        return {before, core.restarts};
    }
    [[nodiscard]] std::size_t listenerStarts() const
    {
        return core.argumentsOf(CoreMethod::ListenerStart).size();
    }

    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core), dialogsOverride()},
                                  timers};
    GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers_test::RecordingTraffic traffic;
    providers_test::RecordingProxies proxies;
    RunningSwitch running{
        container, debouncer, global,
        RunningSwitchPorts{applier, traffic, []() -> QCoro::Task<models::VpnOptions> {
                               co_return models::VpnOptions{};
                           }}};
    QTemporaryDir home;
    QTemporaryDir assets;
    CoreAction action{container, CoreActionPorts{applier, running, proxies, home.filePath("data"),
                                                 assets.path()}};
    CoreRecovery recovery{container, CoreRecoveryPorts{action, running}};
};

TEST_F(CoreRecoveryTest, ALostCoreStopsTheRunAtOnceAndComesBackWithItsListenersASecondLater)
{
    startRunning();
    // No events are processed between this call and the four checks below, so they see what
    // coreLost does before it returns.
    recovery.coreLost();
    EXPECT_FALSE(container.read(isStartProvider)) << "the orb shows the core's death at once";
    EXPECT_FALSE(container.read(runningVpnOptionsProvider).has_value());
    EXPECT_FALSE(container.read(proxyStateProvider).isStart) << "the desktop's proxy goes back";
    EXPECT_TRUE(core.calls.empty()) << "nothing is asked of a core that is gone";

    const auto [before, after] = restartsAround(CoreRecovery::kFirstDelay);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    // The restart is counted when it is asked for; the listeners and the proxy follow later, so
    // the test has to wait for them.
    processUntil([&] { return container.read(proxyStateProvider).isStart; });
    EXPECT_EQ(listenerStarts(), 1u);
    EXPECT_EQ(container.read(coreStatusProvider), models::CoreStatus::Connected);
    EXPECT_TRUE(presenter->bannerTexts().empty());
}

TEST_F(CoreRecoveryTest, ACoreThatWillNotComeBackIsTriedFourTimesWithBackOffThenReported)
{
    startRunning();
    // The failure stays set, so each restart in this test fails, yet core.restarts still counts it
    // as asked for.
    core.lifecycleFailure = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("core_unavailable"), "no core"));
    recovery.coreLost();
    int attempt = 0;
    // Each delay starts when the attempt before it has failed, so the attempts fall at 1, 3, 7 and
    // 15 seconds. A pair of (2, 3) in the third round means two restarts just before the 4 seconds
    // are over and a third when they are.
    for (const Milliseconds delay :
         {Milliseconds(1'000), Milliseconds(2'000), Milliseconds(4'000), Milliseconds(8'000)}) {
        SCOPED_TRACE(delay.count());
        const auto [before, after] = restartsAround(delay);
        EXPECT_EQ(before, attempt);
        EXPECT_EQ(after, ++attempt);
    }
    processUntil([&] { return !presenter->bannerTexts().empty(); });
    ASSERT_EQ(presenter->bannerTexts().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this sentence; the cause follows it.
    EXPECT_EQ(
        presenter->bannerTexts()[0].rfind("The core stopped and could not be started again: ", 0),
        0u)
        << presenter->bannerTexts()[0];
    EXPECT_EQ(container.read(coreStatusProvider), models::CoreStatus::Disconnected);
    EXPECT_FALSE(container.read(isStartProvider));

    // Far longer than the longest delay, so a fifth attempt would show up here.
    timers.advance(Milliseconds(120'000));
    QCoreApplication::processEvents();
    EXPECT_EQ(core.restarts, CoreRecovery::kMaxAttempts) << "given up for good";
    EXPECT_EQ(listenerStarts(), 0u);
}

TEST_F(CoreRecoveryTest, ACoreThatDiesSoonAfterComingBackSharesTheBudgetAndOneThatRanLongGetsAnew)
{
    recovery.coreLost();
    EXPECT_EQ(restartsAround(Milliseconds(1'000)).second, 1);
    // The core is lost again with no virtual time passed since it came back, so the attempt
    // already made still counts and the wait is 2,000 ms instead of 1,000.
    recovery.coreLost();
    EXPECT_EQ(restartsAround(Milliseconds(2'000)), std::pair(1, 2)) << "the second delay";
    // Once the core has run this long, the next loss starts with a full budget and the first
    // delay.
    timers.advance(CoreRecovery::kSteadyRun);
    recovery.coreLost();
    EXPECT_EQ(restartsAround(Milliseconds(1'000)), std::pair(2, 3)) << "the first delay again";
}

TEST_F(CoreRecoveryTest, ASwitchOfTheUserDuringTheRecoveryIsNotUndone)
{
    startRunning();
    recovery.coreLost();
    // The stop succeeds although the core is down. It is the user's latest wish, so the recovery
    // still restarts the core but leaves the listeners off.
    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Stop))->get());
    restartsAround(CoreRecovery::kFirstDelay);
    // Gives a late listener start the chance to happen, so that the checks below would notice it.
    QCoreApplication::processEvents();
    EXPECT_EQ(core.restarts, 1);
    EXPECT_FALSE(container.read(isStartProvider));
    EXPECT_EQ(listenerStarts(), 0u);
}

// coreLost is not called here: the start itself finds the core disconnected, has it restarted and
// only then completes. The timers are not advanced, so none of the back-off delays can be
// involved.
TEST_F(CoreRecoveryTest, AStartWhileTheCoreIsDownBringsItBackAtOnce)
{
    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Disconnected);
    auto starting = test_support::start(running.switchRunning(RunIntent::Start));
    processUntil([&] { return starting->done; });
    EXPECT_TRUE(starting->get());
    EXPECT_EQ(core.restarts, 1) << "without waiting on the clock";
    EXPECT_EQ(container.read(coreStatusProvider), models::CoreStatus::Connected);
    EXPECT_TRUE(container.read(isStartProvider));
    EXPECT_FALSE(recovery.isRecovering());

    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Stop))->get());
    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
    EXPECT_EQ(core.restarts, 1) << "a connected core is left alone";
}

TEST_F(CoreRecoveryTest, AtTheEndOfTheProgramAClosedCoreIsLeftClosedWithoutAWord)
{
    // A closed lifecycle ends the recovery after one attempt, unlike core_unavailable, which is
    // tried four times and then reported.
    core.lifecycleFailure = std::make_exception_ptr(
        core::DesktopCoreFailure(core::codes::kLifecycleClosed, core::DesktopCorePhase::Closed, 3));
    recovery.coreLost();
    EXPECT_EQ(restartsAround(CoreRecovery::kFirstDelay).second, 1);
    // The second delay would be 2 seconds, so a further attempt would have happened well within
    // this time.
    timers.advance(Milliseconds(60'000));
    QCoreApplication::processEvents();
    EXPECT_EQ(core.restarts, 1);
    EXPECT_FALSE(recovery.isRecovering());
    EXPECT_TRUE(presenter->bannerTexts().empty());
}

} // namespace
} // namespace providers
