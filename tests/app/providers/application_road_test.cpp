/*
 * Plays two complete sessions with a real core process and the desktop's own proxy settings. The
 * first adds a subscription, picks a proxy, runs and exits; the second kills the core in mid-run
 * and expects it to recover. Changes of the proxy state reach the desktop through a serial queue,
 * which the exit stops last with a restoring call. Much of the work goes on in coroutines and in
 * another process, so effects that no task reports are polled for, and the desktop is compared
 * with a snapshot taken before the core started.
 */
#include "app/common/network/release_updater.h"
#include "app/common/throttler.h"
#include "app/manager/core_container.h"
#include "app/manager/setup_action_triggers.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/actions/core_recovery.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/actions/system_action.h"
#include "app/providers/actions/system_proxy_queue_port.h"
#include "app/providers/derived_config.h"
#include "app/providers/proxy_groups_state.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "reactive/serial_task_scheduler.h"
#include "tests/app/providers/recording_system_ports.h"
#include "tests/app/providers/setup_road_fixture.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/recording_container_ports.h"

#include "reactive/spawn.h"

#include <gtest/gtest.h>

#include <csignal>

namespace providers {
namespace {

using core::CoreMethod;
using test_support::processUntil;
using test_support::resultOf;

// One group to choose in; every choice still goes out directly.
constexpr const char* kRoadSubscription =
    "proxies: []\n"
    "proxy-groups:\n"
    "  - {name: Pick, type: select, proxies: [DIRECT, Spare]}\n"
    "  - {name: Spare, type: select, proxies: [DIRECT]}\n"
    "rules:\n"
    "  - MATCH,Pick\n";

// The system proxy queue as the desktop's proxy manager runs it: every change of the proxy
// state is applied through the proxy plugin, one after another, until it is stopped.
class FollowingProxyQueue final : public SystemProxyQueuePort {
public:
    FollowingProxyQueue(reactive::Container& container, plugins::Proxy& proxy) : m_proxy(proxy)
    {
        // Subscribes in the constructor's body, when all members exist, because the callback uses
        // the queue and the stopping flag.
        m_following = container.listen(
            proxyStateProvider, [this](const models::ProxyState*, const models::ProxyState& next) {
                // Once stopping has begun a late change must not start the proxy again behind the
                // restoring call.
                if (!m_stopping)
                    reactive::spawn(apply(next), "applyProxyState");
            });
    }

    QCoro::Task<void> stop() override
    {
        // Set before the restoring call is queued, so nothing new can line up after it. Changes
        // queued earlier still run first, and the restore has the last word.
        m_stopping = true;
        auto stopping = m_queue.run<void>([this]() -> QCoro::Task<void> {
            // A failed restore is thrown to whoever awaits the stop, as the desktop would
            // otherwise keep pointing at a port nobody serves.
            if (!co_await m_proxy.stopProxy())
                throw std::runtime_error("the system proxy was not restored");
        });
        co_await std::move(stopping);
    }

    // Changes applied so far.
    int applied = 0;

private:
    // Takes the state by value: the spawned coroutine can outlast the notification whose reference
    // it came from.
    QCoro::Task<void> apply(models::ProxyState state)
    {
        auto applying = m_queue.run<bool>([this, state]() -> QCoro::Task<bool> {
            QStringList bypass;
            for (const std::string& host : state.bassDomain)
                bypass.append(QString::fromStdString(host));
            // Both flags are needed. A run without the system proxy, or the setting without a run,
            // takes the settings off the desktop instead.
            if (state.isStart && state.systemProxy)
                co_return co_await m_proxy.startProxy(int(state.port), bypass);
            co_return co_await m_proxy.stopProxy();
        });
        EXPECT_TRUE(co_await std::move(applying));
        // Counted after the plugin has answered, so waiting for this number to grow means waiting
        // for a finished change.
        ++applied;
    }

    plugins::Proxy& m_proxy;
    reactive::SerialTaskScheduler m_queue;
    // Declared after the queue and the plugin reference, so it is destroyed before them and no
    // notification meets a dead queue.
    reactive::Subscription m_following;
    bool m_stopping = false;
};

// The application as start-up wires it, minus the screens: the profiles, proxies, common and
// system actions and the core container over the setup road's real helper, core and desktop.
class ApplicationRoadTest : public providers_test::SetupRoadFixture {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    ApplicationRoadTest()
    {
        // The sink writes into this fixture's log list, which is why the destructor has to take it
        // out again before the list goes.
        common::commonPrint().setSink([this](const models::Log& log) { logs.push_back(log); });
        container.notifier(initProvider)->setState(true);
        // Starts with the system proxy switched off, so that each test turns it on itself and can
        // tell the effect from the starting state.
        container.notifier(networkSettingProvider)->update([](models::NetworkProps props) {
            props.systemProxy = false;
            return props;
        });
    }
    ~ApplicationRoadTest() override { common::commonPrint().setSink({}); }

    // Reads the groups anew at each call and returns a copy, so a result does not follow later
    // changes; polling has to call it again.
    [[nodiscard]] std::optional<models::Group> group(const std::string& name)
    {
        for (const models::Group& shown : container.read(groupsProvider))
            if (shown.name == name)
                return shown;
        return std::nullopt;
    }
    // Adds the prefix that the application's own log entries carry, so tests name just the
    // message.
    [[nodiscard]] bool logged(const std::string& payload) const
    {
        return std::ranges::any_of(
            logs, [&](const models::Log& log) { return log.payload == "[APP] " + payload; });
    }

    std::vector<models::Log> logs;
    // From here on the order of declaration matters: the preferences refer to the store, and the
    // actions further down refer to the preferences, picker, window and queue above them.
    settings::AtomicFilePreferencesStore store{dir.filePath("preferences.json")};
    settings::Preferences preferences{store};
    presentation::Picker picker{{nullptr, [] { return std::string(); }, "ombrel", {}}, *words};
    ProfilesAction profiles{
        container, global,
        ProfilesActionPorts{
            paths,
            feeds.profiles(),
            setup,
            files,
            providerActions,
            picker,
            network::subscriptionDownloader(request),
            [this]() -> QCoro::Task<void> { co_await running.switchRunning(RunIntent::Stop); },
            {},
            {executor, feeds.customProxies(), feeds.queltProviders(), {}, {}}}};
    providers_test::Journal journal;
    providers_test::RecordingWindow window{journal};
    providers_test::RecordingClipboard clipboard;
    providers_test::RecordingProcessExit processExit{journal};
    FollowingProxyQueue proxyQueue{container, systemProxy};
    SystemAction system{container, SystemActionPorts{preferences, settings::storedPasswordForm(),
                                                     window, clipboard, processExit, nullptr,
                                                     &proxyQueue, [this]() -> QCoro::Task<void> {
                                                         auto closing = service->close();
                                                         co_await std::move(closing);
                                                     }}};
    // Both URLs are on the loopback interface, so an update check started by accident would not
    // leave the machine.
    network::ReleaseUpdater releases{
        {QUrl("http://127.0.0.1:9"), QUrl("http://127.0.0.1:9"), "none/none"}, "1.0.0", nullptr};
    CommonAction common{container, global,
                        CommonActionPorts{running, system, releases, dir.filePath("update")}};
};

TEST_F(ApplicationRoadTest, AddsAProfileChoosesAProxyRunsThroughTheSystemProxyAndExitsClean)
{
    core_test::OriginServer subscription([](httplib::Server& server) {
        server.Get("/sub", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kRoadSubscription, "text/yaml");
        });
    });
    core_test::OriginServer target;
    // A free port for this run keeps the test clear of a proxy that already listens on the
    // machine, and gives the desktop settings a number to be recognised by.
    const int mixedPort = providers_test::freeLoopbackPort();
    container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([mixedPort](const models::PatchQueltConfig& current) {
            // Changes a copy of the current overlay, so its other fields keep their values.
            models::PatchQueltConfig overlay = current;
            overlay.mixedPort = mixedPort;
            return overlay;
        });
    // Taken before the core starts; the exit has to bring back exactly this.
    const auto desktopBefore = everyProxySetting();
    outcome(coreAction.startCore())->get();
    ASSERT_EQ(container.read(coreStatusProvider), models::CoreStatus::Connected)
        << testing::PrintToString(presenter->bannerTexts());
    // Remembered now, because after the exit there is no running core left to ask.
    const std::int64_t corePid = this->corePid();
    // Starting the core may already have sent a setup, so the later check asks for more than this
    // number, not for a fixed count.
    const std::size_t setupsBefore = recorded.count(CoreMethod::ConfigSetup);

    outcome(profiles.addProfileFromUrl("http://127.0.0.1:" + std::to_string(subscription.port) +
                                       "/sub"))
        ->get();
    ASSERT_TRUE(container.read(currentProfileIdProvider).has_value())
        << testing::PrintToString(presenter->alerts.size());
    // Adding the profile finishes before its groups arrive, hence the wait; the checks below
    // dereference the group.
    ASSERT_TRUE(test_support::waitUntil([&] { return group("Pick").has_value(); }))
        << "the new profile is applied and its groups read back";
    EXPECT_GT(recorded.count(CoreMethod::ConfigSetup), setupsBefore);
    EXPECT_EQ(group("Pick")->now, "DIRECT");
    ASSERT_EQ(container.read(patchQueltConfigProvider).mode, models::Mode::Rule);
    std::vector<std::string> ruleModeGroups;
    for (const models::GroupView& shown : container.read(currentGroupsStateProvider))
        ruleModeGroups.push_back(shown.name());
    EXPECT_EQ(ruleModeGroups, (std::vector<std::string>{"Pick", "Spare"}))
        << "groups the subscription does not mark hidden are shown in rule mode";

    proxies.changeProxy("Pick", "Spare");
    // The change is not awaited, so the request to the core is what tells that it has gone out.
    ASSERT_TRUE(
        test_support::waitUntil([&] { return recorded.count(CoreMethod::ProxySelect) == 1u; }));
    // Asks the core directly. The groups provider could show the choice without the core having
    // taken it.
    const records::Json listed = outcome(recorded.invoke(CoreMethod::ProxyList, {}, {}))->get();
    EXPECT_EQ(listed["proxies"]["Pick"]["now"], "Spare") << "the core took the choice";
    EXPECT_TRUE(test_support::waitUntil([&] {
        // The delay runs on the test's own timers, so it has to be advanced by hand. Doing so in
        // every round of the poll also catches a timer that was set after the previous round.
        timers.advance(ProxiesAction::kSelectionDelay);
        return group("Pick")->now == "Spare";
    })) << "and the groups read back show it";

    outcome(common.toggleRunning())->get();
    EXPECT_TRUE(container.read(isStartProvider));
    EXPECT_EQ(recorded.count(CoreMethod::ListenerStart), 1u);
    // Read after the run has started and before the setting is flipped, so the wait below needs
    // one more finished change.
    const int appliedBefore = proxyQueue.applied;
    system.updateSystemProxy();
    ASSERT_TRUE(test_support::waitUntil([&] { return proxyQueue.applied > appliedBefore; }));
    EXPECT_EQ(setting(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("port")),
              QString::number(mixedPort));
    // The settings alone could name a dead port; a page fetched through them shows that the core
    // really listens there and passes traffic on.
    EXPECT_TRUE(fetchThroughSystemProxy(target).endsWith("hello"));

    outcome(system.requestExit())->get();
    EXPECT_EQ(everyProxySetting(), desktopBefore);
    EXPECT_TRUE(logged("exit"));
    // One entry of 0: the process was asked to exit once, and with success.
    EXPECT_EQ(processExit.codes, std::vector{0});
    // The process may take a moment to disappear after the exit task has ended.
    EXPECT_TRUE(test_support::waitUntil([&] { return !core::isProcessAlive(corePid); }));
    EXPECT_TRUE(presenter->bannerTexts().empty())
        << testing::PrintToString(presenter->bannerTexts());
}

TEST_F(ApplicationRoadTest, AKilledCoreGivesTheDesktopItsProxyBackAtOnceAndComesBackWithIt)
{
    core_test::OriginServer subscription([](httplib::Server& server) {
        server.Get("/sub", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kRoadSubscription, "text/yaml");
        });
    });
    core_test::OriginServer target;
    const int mixedPort = providers_test::freeLoopbackPort();
    container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([mixedPort](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig overlay = current;
            overlay.mixedPort = mixedPort;
            return overlay;
        });
    // In place before the core starts, so that it is there to notice the death.
    recovery.emplace(container, CoreRecoveryPorts{coreAction, running});
    const auto desktopBefore = everyProxySetting();
    outcome(coreAction.startCore())->get();
    outcome(profiles.addProfileFromUrl("http://127.0.0.1:" + std::to_string(subscription.port) +
                                       "/sub"))
        ->get();
    ASSERT_TRUE(test_support::waitUntil([&] { return group("Pick").has_value(); }));
    // Here the setting comes before the run, the reverse of the other test; the desktop changes
    // once both are on.
    system.updateSystemProxy();
    outcome(common.toggleRunning())->get();
    // The port was picked for this test, so finding it in the desktop's settings means they point
    // at this core.
    const auto pointsAtTheCore = [&] {
        return setting(QStringLiteral("org.gnome.system.proxy.http"), QStringLiteral("port")) ==
               QString::number(mixedPort);
    };
    ASSERT_TRUE(test_support::waitUntil(pointsAtTheCore));
    // Kept to tell the new core from the old one after the recovery.
    const std::int64_t killed = corePid();

    std::vector<bool> runs;
    // Listening begins with the run already on, so the list holds just what follows the kill. It
    // is declared after the vector its callback writes to and so ends before it.
    const reactive::Subscription runWatch = container.listen(
        isStartProvider, [&runs](const bool*, const bool& started) { runs.push_back(started); });

    // SIGKILL cannot be caught, so the core gets no chance to tidy up; putting the desktop right
    // is left to the application.
    ASSERT_EQ(::kill(pid_t(killed), SIGKILL), 0);
    // The short limit is part of the check: the settings must be back promptly and not just at the
    // end of the recovery.
    EXPECT_TRUE(test_support::waitUntil([&] { return everyProxySetting() == desktopBefore; },
                                        std::chrono::seconds(2)))
        << "nothing points at the dead core's port";

    // All conditions are tested in one round, since a new process id alone says nothing about the
    // run or the desktop. An id of 0 counts as no core.
    ASSERT_TRUE(test_support::waitUntil([&] {
        return container.read(isStartProvider) && corePid() != 0 && corePid() != killed &&
               pointsAtTheCore();
    })) << "the core comes back, and the run with it";
    // One false and one true: the run went off and on again once, without flapping in between.
    EXPECT_EQ(runs, (std::vector<bool>{false, true})) << "the run followed the core's death";
    EXPECT_EQ(container.read(coreStatusProvider), models::CoreStatus::Connected);
    EXPECT_TRUE(fetchThroughSystemProxy(target).endsWith("hello"));
    // The whole list is compared, so the user hears of the crash once and sees no second banner
    // about the recovery.
    EXPECT_EQ(presenter->bannerTexts(),
              std::vector<std::string>{
                  "The core stopped unexpectedly. The system proxy is off until it runs again."});

    // The exit must end the core that came back, whose id differs from the killed one.
    const std::int64_t revived = corePid();
    outcome(system.requestExit())->get();
    EXPECT_EQ(everyProxySetting(), desktopBefore);
    EXPECT_TRUE(test_support::waitUntil([&] { return !core::isProcessAlive(revived); }));
}

} // namespace
} // namespace providers
