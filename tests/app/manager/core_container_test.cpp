#include "app/manager/core_container.h"

#include "app/common/throttler.h"
#include "app/core/core_event_manager.h"
#include "app/database/schema/app_schema.h"
#include "app/database/stores/rules_dao.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/external_providers.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_container_ports.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/failure_report.h"
#include "reactive/reactive.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace manager {
namespace {

using core::CoreMethod;
using models::CoreEventType;
using models::CoreStatus;
using reactive::Milliseconds;
using test_support::processUntil;

class CoreContainerTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    CoreContainerTest()
    {
        // A frame ends only when the test says so.
        container.setAfterFrameHook(
            [this](std::function<void()> callback) { frame.push_back(std::move(callback)); });
        coreContainer.emplace(container, debouncer, throttler,
                              CoreContainerPorts{events, setup, proxies,
                                                 [this](const models::Delay& delay) {
                                                     if (delay.name == "broken")
                                                         throw std::runtime_error(
                                                             "delay queue refused");
                                                     delays.push_back(delay);
                                                 },
                                                 resources, routes, [this] { return inForeground; },
                                                 [this] { ++losses; }});
    }
    ~CoreContainerTest() override
    {
        // The database's reads and writes still on its thread resume nobody once the executor
        // goes, and their waiting coroutines would stay behind.
        test_support::drainIdle();
        reactive::setFailureSink({});
    }

    void endFrame()
    {
        for (auto& callback : std::exchange(frame, {}))
            callback();
    }
    void deliver(CoreEventType type, records::Json data)
    {
        const records::Json event{{"type", std::string(records::toWire(type))},
                                  {"data", std::move(data)}};
        events.add(models::CoreEvent::fromJson(event));
        QCoreApplication::processEvents();
    }
    void setStatus(CoreStatus status)
    {
        container.notifier(providers::coreStatusProvider)->setState(status);
    }
    void setOpenLogs(bool open)
    {
        container.notifier(providers::appSettingProvider)->update([open](auto settings) {
            settings.openLogs = open;
            return settings;
        });
    }
    void changeOverlay(const std::function<void(models::PatchQueltConfig&)>& change)
    {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([&](models::PatchQueltConfig overlay) {
                change(overlay);
                return overlay;
            });
    }
    [[nodiscard]] std::vector<std::string> bannerTexts() const { return presenter->bannerTexts(); }

    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    reactive::Container container{
        {providers::coreHandlerProvider.overrideWithValue(&core), dialogsOverride(),
         providers::databaseAccessProvider.overrideWithValue(providers::DatabaseAccess{&executor}),
         providers::panelEnabledProvider.overrideWithValue(false)},
        timers};
    common::Throttler throttler{timers};
    core::CoreEventManager events;
    manager_test::RecordingSetupTriggers setup;
    providers_test::RecordingProxies proxies;
    manager_test::RecordingResources resources;
    manager_test::RecordingRoutes routes;
    std::vector<models::Delay> delays;
    bool inForeground = true;
    int losses = 0;
    std::vector<std::function<void()>> frame;
    std::optional<CoreContainer> coreContainer;
};

TEST_F(CoreContainerTest, EachProfileSwitchRunsAFullSetupOnceItsFrameEnds)
{
    auto profileId = container.notifier(providers::currentProfileIdProvider);
    profileId->setState(1);
    profileId->setState(2);
    EXPECT_EQ(setup.fullSetups, 0);
    endFrame();
    EXPECT_EQ(setup.fullSetups, 2);

    profileId->setState(2);
    endFrame();
    EXPECT_EQ(setup.fullSetups, 2);
}

TEST_F(CoreContainerTest, LiveSettingsUpdateTheConfigurationAndSetupInputsApplyAgain)
{
    changeOverlay([](models::PatchQueltConfig& overlay) { overlay.mode = models::Mode::Global; });
    EXPECT_EQ(setup.configUpdates, 1);
    EXPECT_TRUE(setup.applies.empty());

    container.notifier(providers::networkSettingProvider)->update([](auto network) {
        network.appendSystemDns = !network.appendSystemDns;
        return network;
    });
    EXPECT_EQ(setup.configUpdates, 1);
    EXPECT_EQ(setup.applies, std::vector<providers::Force>{providers::Force::No});
}

TEST_F(CoreContainerTest, OnlyALaterEditOfTheGlobalRulesAppliesAgain)
{
    processUntil([&] { return container.read(providers::globalRulesProvider) != nullptr; });
    test_support::drainIdle();
    EXPECT_EQ(setup.standardReapplies, 0);

    container.read(providers::globalRulesStoreProvider)
        ->put(models::Rule::parse("DOMAIN,ads.example,REJECT", 7));
    processUntil([&] { return setup.standardReapplies > 0; });
}

TEST_F(CoreContainerTest, InterceptionTurningOnRefreshesTheModules)
{
    changeOverlay([](models::PatchQueltConfig& overlay) { overlay.mitm.enable = true; });
    changeOverlay([](models::PatchQueltConfig& overlay) { overlay.mitm.h2 = true; });
    changeOverlay([](models::PatchQueltConfig& overlay) { overlay.mitm.enable = false; });
    EXPECT_EQ(resources.moduleRefreshes, 1);
}

TEST_F(CoreContainerTest, TheLogSubscriptionFollowsTheSettingWhileTheCoreIsConnected)
{
    setOpenLogs(true);
    EXPECT_TRUE(core.calls.empty());

    setStatus(CoreStatus::Connected);
    EXPECT_EQ(core.methods(), std::vector<CoreMethod>{CoreMethod::LogStart});
    setOpenLogs(false);
    setStatus(CoreStatus::Disconnected);
    setOpenLogs(true);
    setStatus(CoreStatus::Connecting);
    EXPECT_EQ(core.methods(), (std::vector<CoreMethod>{CoreMethod::LogStart, CoreMethod::LogStop}));
}

TEST_F(CoreContainerTest, AConnectedCoreIsToldAtOnceAndAFailedCallIsOnlyLogged)
{
    setOpenLogs(true);
    setStatus(CoreStatus::Connected);
    coreContainer.reset();
    core.calls.clear();
    core.failures[CoreMethod::LogStart] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("transport_disconnected"), "gone"));

    coreContainer.emplace(container, debouncer, throttler,
                          CoreContainerPorts{events, setup, proxies, [](const models::Delay&) {},
                                             resources, routes, [] { return true; }, [] {}});
    EXPECT_EQ(core.methods(), std::vector<CoreMethod>{CoreMethod::LogStart});
}

TEST_F(CoreContainerTest, ErrorLogsShowOneBannerEveryThreeSeconds)
{
    const auto log = [](const char* level, const char* payload) {
        return records::Json{{"LogLevel", level}, {"Payload", payload}};
    };
    deliver(CoreEventType::Log, log("error", "dial failed"));
    deliver(CoreEventType::Log, log("info", "listening"));
    timers.advance(Milliseconds(2'999));
    deliver(CoreEventType::Log, log("error", "second"));
    deliver(CoreEventType::Log, log("error", "third"));
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"dial failed"});
    EXPECT_EQ(container.read(providers::logsProvider).size(), 4U);

    timers.advance(Milliseconds(1));
    deliver(CoreEventType::Log, log("error", "fourth"));
    EXPECT_EQ(bannerTexts(), (std::vector<std::string>{"dial failed", "fourth"}));
}

TEST_F(CoreContainerTest, ABurstOfDelaysRefreshesTheGroupsOnceAfterItsQuiet)
{
    for (int index = 0; index < 20; ++index) {
        deliver(CoreEventType::Delay,
                {{"name", "proxy-" + std::to_string(index)}, {"url", "http://t"}, {"value", 80}});
        timers.advance(Milliseconds(200));
    }
    EXPECT_EQ(delays.size(), 20U);
    // The quiet period, then the proxies' own debounce of group refreshes.
    timers.advance(CoreContainer::kGroupRefreshQuiet - Milliseconds(200) + Milliseconds(599));
    EXPECT_EQ(proxies.groupUpdates, 0);
    timers.advance(Milliseconds(1));
    EXPECT_EQ(proxies.groupUpdates, 1);
    timers.runUntilIdle();
    EXPECT_EQ(proxies.groupUpdates, 1);
}

TEST_F(CoreContainerTest, ALoadedProviderReplacesItsEntryAndRefreshesTheGroups)
{
    models::ExternalProvider subscription;
    subscription.name = "subs";
    subscription.count = 1;
    container.notifier(providers::providersProvider)->setState({subscription});
    subscription.count = 9;
    core.answers[CoreMethod::ProviderGet] = subscription.toJson();

    deliver(CoreEventType::Loaded, "subs");
    processUntil([&] { return container.read(providers::providersProvider).front().count == 9; });
    EXPECT_EQ(core.argumentsOf(CoreMethod::ProviderGet).front()["name"], "subs");
    timers.runUntilIdle();
    EXPECT_EQ(proxies.groupUpdates, 1);
}

TEST_F(CoreContainerTest,
       OnlyACrashOfAConnectedCoreDisconnectsAndRecoversItAndOnlyAShownWindowSaysSo)
{
    struct Case {
        const char* name;
        CoreStatus before;
        bool inForeground;
        CoreStatus after;
        int losses;
        std::vector<std::string> banners;
    };
    const std::string stopped =
        "The core stopped unexpectedly. The system proxy is off until it runs again.";
    const Case cases[] = {
        {"shown", CoreStatus::Connected, true, CoreStatus::Disconnected, 1, {stopped}},
        {"hidden", CoreStatus::Connected, false, CoreStatus::Disconnected, 1, {}},
        {"already down", CoreStatus::Disconnected, true, CoreStatus::Disconnected, 0, {}},
        {"starting", CoreStatus::Connecting, true, CoreStatus::Connecting, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        presenter->banners.clear();
        losses = 0;
        setStatus(each.before);
        inForeground = each.inForeground;
        deliver(CoreEventType::Crash, "IPC error: QLocalSocket: Remote closed");
        EXPECT_EQ(container.read(providers::coreStatusProvider), each.after);
        EXPECT_EQ(losses, each.losses);
        EXPECT_EQ(bannerTexts(), each.banners) << "in the user's words, not the pipe's";
    }
}

TEST_F(CoreContainerTest, ADialerLoopIsAnnouncedAtMostEveryThreeSeconds)
{
    const std::string loop =
        "Dialing through hk leads back to the proxy that uses it, so the connection was stopped";
    deliver(CoreEventType::DialerLoop, "hk");
    deliver(CoreEventType::DialerLoop, "jp");
    timers.advance(Milliseconds(3'000));
    deliver(CoreEventType::DialerLoop, "hk");
    EXPECT_EQ(bannerTexts(), (std::vector<std::string>{loop, loop}));
}

TEST_F(CoreContainerTest, ConnectionsQueriesGeoAndRouteEventsReachTheirState)
{
    models::TrackerInfo connection;
    connection.id = "c1";
    deliver(CoreEventType::Request, connection.toJson());
    deliver(CoreEventType::RequestTraffic,
            records::Json::array({{{"id", "c1"}, {"download", 30}, {"upload", 4}}}));
    models::DnsQuery query;
    query.domain = "example.org";
    deliver(CoreEventType::Dns, query.toJson());
    deliver(CoreEventType::GeoUpdate, {{"type", "geoip"}, {"updating", false}});
    deliver(CoreEventType::RouteChanged, {{"core-epoch", 2}, {"route-version", 5}});

    const auto requests = container.read(providers::requestsProvider);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0]->download, 30);
    EXPECT_EQ(container.read(providers::requestCountProvider), 1);
    const auto queries = container.read(providers::dnsQueriesProvider);
    ASSERT_EQ(queries.size(), 1U);
    EXPECT_EQ(queries[0]->domain, "example.org");
    EXPECT_EQ(container.read(providers::dnsQueryCountProvider), 1);
    ASSERT_EQ(resources.geoUpdates.size(), 1U);
    EXPECT_EQ(resources.geoUpdates[0], (models::GeoUpdate{"geoip", false, false, std::nullopt}));
    EXPECT_EQ(routes.snapshots, (std::vector<models::RouteSnapshot>{{2, 5}}));
}

TEST_F(CoreContainerTest, TheAsynchronousHandlersReportTheirOwnFailures)
{
    std::vector<std::string> reported;
    reactive::setFailureSink(
        [&](const reactive::Failure& failure) { reported.push_back(failure.label); });
    core.failures[CoreMethod::ProviderGet] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("provider_missing"), "no such provider"));

    deliver(CoreEventType::Loaded, "subs");
    deliver(CoreEventType::Delay, {{"name", "broken"}, {"url", "http://t"}, {"value", 1}});
    deliver(CoreEventType::Delay, {{"name", "fine"}, {"url", "http://t"}, {"value", 1}});
    processUntil([&] { return reported.size() == 2; });
    EXPECT_EQ(reported, (std::vector<std::string>{"loaded event", "delay event"}));
    EXPECT_EQ(delays.size(), 1U);
}

TEST_F(CoreContainerTest, AfterDisposalNoEventOrSettingReachesIt)
{
    coreContainer.reset();
    deliver(CoreEventType::Log, {{"LogLevel", "error"}, {"Payload", "late"}});
    container.notifier(providers::currentProfileIdProvider)->setState(4);
    endFrame();
    EXPECT_TRUE(container.read(providers::logsProvider).empty());
    EXPECT_TRUE(presenter->banners.empty());
    EXPECT_EQ(setup.fullSetups, 0);
}

} // namespace
} // namespace manager
