/*
 * Drives CoreAction against a recording core and recording ports, and checks what reaches them. A
 * start either initialises a fresh core or reads back one that is already initialised; a restart
 * brings the core back and then reapplies the configuration. The tests script the core's answers
 * or failures first, run the action to its end, then read the recorded calls, counts, banners and
 * container state. These records add up over a test, so a test that counts calls after some
 * preparation clears them first.
 */
#include "app/providers/actions/core_action.h"

#include "app/common/core_home.h"
#include "app/core/core_method_exception.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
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
using test_support::processUntil;

// The members refer to one another, so they stand in order of need: the container first, the
// action last, which also means the action is destroyed first. The constructor body runs once all
// of them exist.
class CoreActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    CoreActionTest()
    {
        global.setContainer(container);
        container.notifier(initProvider)->setState(true);
        container.notifier(versionProvider)->setState(19045);
        for (const std::string_view name : common::kGeoDataFiles)
            test_support::writeFile(
                assets.filePath(QString::fromUtf8(name.data(), qsizetype(name.size()))), "geo");
        // By default the core says it is already initialised, so startCore reads it back unless a
        // test changes this answer.
        core.answers[CoreMethod::CoreInitialized] = true;
        core.answers[CoreMethod::ProviderList] = records::Json::array();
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
    // The fixture does not create the "data" folder below home; a start has to do so before the
    // geo files can land there.
    CoreAction action{container, CoreActionPorts{applier, running, proxies, home.filePath("data"),
                                                 assets.path()}};
};

TEST_F(CoreActionTest, AFreshCoreIsInitialisedAndAReusedOneReadBack)
{
    core.answers[CoreMethod::CoreInitialized] = false;
    outcome(action.startCore());
    const auto inits = core.argumentsOf(CoreMethod::CoreInit);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0]["home-dir"], home.filePath("data").toStdString());
    EXPECT_EQ(inits[0]["version"], 19045);
    EXPECT_TRUE(QFile::exists(home.filePath("data/GEOIP.metadb")));
    EXPECT_EQ(proxies.groupUpdates, 0);
    EXPECT_EQ(container.read(coreStatusProvider), models::CoreStatus::Connected);

    // Only the calls are cleared. The count of group updates runs on, and since it was 0 after the
    // first start, the 1 below belongs to the second.
    core.calls.clear();
    core.answers[CoreMethod::CoreInitialized] = true;
    outcome(action.startCore());
    EXPECT_TRUE(core.argumentsOf(CoreMethod::CoreInit).empty());
    EXPECT_EQ(proxies.groupUpdates, 1);
    EXPECT_EQ(core.argumentsOf(CoreMethod::ProviderList).size(), 1u);
}

TEST_F(CoreActionTest, AFailedStartShowsItsErrorAndLeavesTheCoreDisconnected)
{
    core.lifecycleFailure = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("core_unavailable"), "no core"));
    // get() rethrows what ended the task, so this line also checks that the failure stays inside
    // startCore and reaches the user as a banner.
    outcome(action.startCore())->get();
    EXPECT_EQ(container.read(coreStatusProvider), models::CoreStatus::Disconnected);
    EXPECT_EQ(presenter->banners.size(), 1u);
}

TEST_F(CoreActionTest, RequestsDuringARestartJoinItAndReapplyOnceMore)
{
    std::optional<reactive::SharedCompleter<void>> gate;
    gate.emplace();
    // The first apply waits at the gate, which keeps the first restart open while the other two
    // requests come in. Once the gate is complete, a later apply passes straight through. The
    // result is one restart and two applies: the restart's own, and one more shared by the
    // requests that joined. The coroutine uses the lambda's captures after it resumes, so the
    // lambda and the gate must outlive it.
    applier.onApply = [&](ApplyRequest) -> QCoro::Task<bool> {
        if (!gate->isCompleted())
            co_await gate->future();
        co_return true;
    };
    auto first = test_support::start(action.restartCore());
    auto second = test_support::start(action.restartCore());
    auto third = test_support::start(action.restartCore());
    gate->complete();
    processUntil([&] { return first->done && second->done && third->done; });

    EXPECT_EQ(core.restarts, 1);
    EXPECT_EQ(applier.requests.size(), 2u);
    EXPECT_TRUE(first->get() && second->get() && third->get());
    EXPECT_EQ(applier.requests[0].force, Force::Yes) << "listeners off: a forced apply";
    EXPECT_FALSE(applier.requests[0].preloadInvoke);
}

TEST_F(CoreActionTest, ARestartOfRunningListenersStartsThemWithThePush)
{
    ASSERT_TRUE(outcome(running.switchRunning(RunIntent::Start))->get());
    // Drops the ListenerStart of the switch above, so the single one counted below comes from the
    // restart.
    core.calls.clear();
    EXPECT_TRUE(outcome(action.restartCore())->get());
    ASSERT_EQ(applier.requests.size(), 1u);
    EXPECT_TRUE(applier.requests[0].preloadInvoke);
    EXPECT_EQ(core.argumentsOf(CoreMethod::ListenerStart).size(), 1u);
}

TEST_F(CoreActionTest, AHandOffFromTheRestartsOwnReapplyRestartsOnceMoreWithoutWaiting)
{
    std::vector<bool> handOffs;
    applier.onApply = [&](ApplyRequest) -> QCoro::Task<bool> {
        // The request is recorded before onApply runs, so a size of 1 marks the first apply. That
        // apply is part of the running restart: if handOffRestart waited for the restart to end,
        // each would wait for the other. It answers true at once instead, and the order becomes
        // restart, apply with hand-off, restart, apply.
        if (applier.requests.size() == 1) {
            auto handOff = action.handOffRestart();
            handOffs.push_back(co_await std::move(handOff));
            co_return true;
        }
        co_return true;
    };
    EXPECT_TRUE(outcome(action.restartCore())->get());
    EXPECT_EQ(handOffs, std::vector{true});
    EXPECT_EQ(core.restarts, 2) << "the core comes back once more";
    EXPECT_EQ(applier.requests.size(), 2u);
}

TEST_F(CoreActionTest, ASupersededRestartAnswersFalseWithoutReapplying)
{
    // The restart call itself does not fail here; it reports that another lifecycle request took
    // its place, so the action answers false and leaves the apply alone.
    core.lifecycle.outcome = core::CoreLifecycleOutcome::Superseded;
    EXPECT_FALSE(outcome(action.restartCore())->get());
    EXPECT_TRUE(applier.requests.empty());
}

TEST_F(CoreActionTest, NetworkChangesReachOnlyAConnectedCore)
{
    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connecting);
    outcome(action.reportNetworkChange());
    EXPECT_TRUE(core.calls.empty());

    container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
    // The failing call is still recorded, and get() below would rethrow the error if
    // reportNetworkChange let it through.
    core.failures[CoreMethod::NetworkChanged] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("transport_error"), "gone"));
    outcome(action.reportNetworkChange())->get();
    EXPECT_EQ(core.methods(), std::vector{CoreMethod::NetworkChanged});
}

} // namespace
} // namespace providers
