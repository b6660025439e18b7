/*
 * Starts an XboardModule against a local test panel and checks what its start-up leaves in the
 * reactive container: endpoints, shared objects, readiness, locale, the IPv6 default and the
 * crash-report state. Tests adjust the config or the container first, then run bootstrap, and some
 * follow it with bootstrapAsync. Recording ports show which update checks and geo refreshes were
 * asked for. The module and the container work on objects the fixture owns, so the order of its
 * members matters, and a test that leaves work running waits for it before it ends.
 */
#include "app/xboard/module/xboard_module.h"

#include "app/common/installation.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/sentry_reporting_preference.h"
#include "app/xboard/providers/xboard_network_observer.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/storage/xboard_database_provider.h"
#include "app/xboard/sync/pending_profile_cleanups.h"
#include "reactive/container.h"
#include "tests/app/xboard/module/empty_profile_host.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/panel/test_panel.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QCoroFuture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace xbpanel {
namespace {

using test_support::resultOf;

// Keeps the flag of each automatic check in call order. Checks on start and on resume arrive as
// true, the one from the background phase as false, so the list alone tells which phase asked.
class RecordingUpdates final : public UpdateCheckPort {
public:
    std::vector<bool> runs;
    QCoro::Task<void> runAutomatic(bool startup) override
    {
        // QCoro tasks start eagerly, so the flag is recorded during the call itself, even when the
        // caller never awaits the task.
        runs.push_back(startup);
        co_return;
    }
};

class RecordingGeo final : public GeoRefreshPort {
public:
    std::vector<std::function<bool()>> scheduled;
    // Stores the condition without calling it: a test sees that a refresh was asked for, while
    // nothing is refreshed.
    void schedule(std::function<bool()> mayRun) override { scheduled.push_back(mayRun); }
};

// A crash-report client that never starts.
class FailingReporter final : public SentryBootstrapRuntime {
public:
    QCoro::Task<void> init(SentryOptions) override
    {
        // The co_return below is never reached, but it makes init() a coroutine. The exception is
        // therefore stored in the task and meets whoever awaits it; without it the throw would
        // leave the call directly.
        throw std::runtime_error("client did not start");
        co_return;
    }
    QCoro::Task<void> close() override { co_return; }
    void setTag(const std::string&, const std::string&) override {}
    void addBreadcrumb(SentryBreadcrumb) override {}
    void capture(SentryEvent) override {}
};

// Has to match the key the module writes: one test waits for this mark to appear, another sets it
// beforehand to pass for a machine that already had the default.
constexpr char kIpv6Mark[] = "xb_ipv6_default_applied_v1";

// Members are built in the order they are declared and destroyed in reverse, so each one may use
// only those above it. The store needs the folder, the cache needs the store, and the container
// needs the connectivity and the timers.
class XboardModuleTest : public ::testing::Test {
protected:
    XboardModuleTest()
    {
        config.flavorId = "ombrel";
        config.apiBaseUrl = panel.baseUrl();
        config.subscriptionBaseUrl = "https://subscription.example";
    }

    // Builds the module on the first call and returns the same one afterwards, so bootstrap,
    // bootstrapAsync and onResumed within a test act on one instance. The stubs give it nothing to
    // work with: the probe answers false, no asset is found and fetchBootstrap is empty. The
    // locale tag is Russian, which lets the panel-build test prove that its Chinese locale was
    // forced.
    XboardModule& module()
    {
        if (!m_module)
            m_module = std::make_unique<XboardModule>(XboardModuleEnvironment{
                .sdk = sdk,
                .preferences = preferences,
                .profileHost = host,
                .timers = timers,
                .probe = [](std::string) -> QCoro::Task<bool> { co_return false; },
                .readAsset = [](const QString&) { return std::optional<QByteArray>(); },
                .fetchBootstrap = {},
                .localeTag = [] { return std::string("ru_RU"); },
                .ports = XboardModulePorts{.updateCheck = updates, .geoRefresh = geo}});
        return *m_module;
    }

    xboard::testing::TestPanel panel;
    xboard::XBoardSDK sdk;
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    // Calling result() waits for the read to finish, so the cache starts from a completed load of
    // the new, still empty folder.
    settings::PreferenceCache preferences{store, store.getAll().result()};
    EmptyProfileHost host{folder.path()};
    reactive::VirtualTimerService timers;
    std::shared_ptr<RecordingUpdates> updates = std::make_shared<RecordingUpdates>();
    std::shared_ptr<RecordingGeo> geo = std::make_shared<RecordingGeo>();
    plugins::Connectivity connectivity{timers, [] { return std::vector<plugins::NetworkLink>{}; }};
    // The VPN counts as on from the beginning, which is what sets off the network observer during
    // bootstrap. The connectivity is passed through an aliasing shared_ptr with no owner: it never
    // deletes the member, which outlives the container because it is declared before it.
    reactive::Container container{
        {effectiveVpnProvider.overrideWithValue(true),
         xboardConnectivityClientProvider.overrideWithValue(
             std::shared_ptr<plugins::Connectivity>(std::shared_ptr<void>(), &connectivity)),
         xboardDatabaseProvider.overrideWithValue(
             std::make_shared<XboardDatabase>(folder.filePath("xboard_index.sqlite")))},
        timers};
    XboardConfig config;

private:
    // Declared last and so destroyed first, while the container, the preferences and the host
    // still exist.
    std::unique_ptr<XboardModule> m_module;
};

// The recorded flags trace the calls: {true} after bootstrap, {true, true} after the resume,
// {true, true, false} after the background phase. The second bootstrapAsync adds nothing.
TEST_F(XboardModuleTest, TheSynchronousPhasePublishesWhatItBuiltAndWiresTheObservers)
{
    resultOf(module().bootstrap(container, config));

    EXPECT_EQ(container.read(apiEndpointProvider), panel.baseUrl());
    EXPECT_EQ(container.read(subscriptionEndpointProvider), "https://subscription.example");
    EXPECT_EQ(container.read(xboardSdkProvider), &sdk);
    EXPECT_EQ(container.read(panelPreferencesProvider), &preferences);
    EXPECT_EQ(container.read(profileSyncHostProvider), &host);
    EXPECT_NE(container.read(injectedTokenStorageProvider), nullptr);
    EXPECT_TRUE(container.read(bootstrapReadyProvider));
    EXPECT_TRUE(container.read(firstLaunchProvider)) << "no token and no consent mark";
    ASSERT_NE(module().raceController(), nullptr);
    EXPECT_EQ(container.read(injectedRaceControllerProvider), module().raceController());

    // The network observer heard the VPN come on: an update check and a delayed geo refresh
    // that asks the controller whether the VPN is still on.
    EXPECT_EQ(updates->runs, std::vector<bool>{true});
    ASSERT_EQ(geo->scheduled.size(), 1u);
    module().onResumed();
    EXPECT_EQ(updates->runs, (std::vector<bool>{true, true})) << "resume checks for updates";

    resultOf(module().bootstrapAsync(container));
    resultOf(module().bootstrapAsync(container));
    EXPECT_EQ(updates->runs, (std::vector<bool>{true, true, false}))
        << "the background phase runs once";
    EXPECT_FALSE(module().raceController()->isStarted()) << "start-up phase ended";
}

TEST_F(XboardModuleTest, AStartRemovesTheProfilesOfAnAccountWhoseSignOutCleanupFailed)
{
    // Both holders are filled by hand because the pending cleanups are read here before bootstrap
    // would publish them.
    container.notifier(panelPreferencesProvider)->set(&preferences);
    container.notifier(profileSyncHostProvider)->set(&host);
    const auto pending = container.read(pendingProfileCleanupsProvider);
    resultOf(pending->remember("0badcafe"));
    ASSERT_EQ(pending->owners(), std::vector<std::string>{"0badcafe"});
    // Taken before the start as a baseline. The retry holds a reference of its own, so a count
    // back at this value means that it has let go.
    const long heldWhileIdle = pending.use_count();

    resultOf(module().bootstrap(container, config));
    // The retry holds the cleanups until it has read the shortened list back from the file,
    // which must happen before the preferences it reads go with the fixture.
    test_support::processUntil([&] { return pending.use_count() == heldWhileIdle; });
    EXPECT_TRUE(pending->owners().empty());
}

// With an empty base URL, bootstrap still completes but leaves no race controller. The single
// false flag shows that the check from the network observer did not happen either, although the
// VPN is on.
TEST_F(XboardModuleTest, AClientThatCannotStartIsReportedAndStartUpGoesOn)
{
    config.apiBaseUrl.clear();
    resultOf(module().bootstrap(container, config));
    EXPECT_FALSE(container.read(bootstrapReadyProvider));
    EXPECT_EQ(module().raceController(), nullptr);

    resultOf(module().bootstrapAsync(container));
    EXPECT_EQ(updates->runs, std::vector<bool>{false}) << "the update check still starts";
}

TEST_F(XboardModuleTest, APanelBuildSpeaksChineseAndTurnsIpv6OnOnceTheApplicationIsInitialised)
{
    config.enabled = true;
    resultOf(module().bootstrap(container, config));
    EXPECT_EQ(container.read(providers::appSettingProvider).locale, "zh_CN");
    EXPECT_FALSE(container.read(providers::patchQueltConfigProvider).ipv6) << "not initialised";

    container.notifier(providers::initProvider)->setState(true);
    // The default is applied some time after the state change, so the test waits for the stored
    // mark before it reads the overlay.
    test_support::processUntil([&] { return preferences.getBool(kIpv6Mark).value_or(false); });
    const models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
    EXPECT_TRUE(overlay.ipv6);
    EXPECT_TRUE(overlay.generalOverrideKeys.contains(models::GeneralOverrideKey::Ipv6));
}

TEST_F(XboardModuleTest, AMachineThatHadTheIpv6DefaultKeepsTheUsersChoice)
{
    ASSERT_TRUE(preferences.setBool(kIpv6Mark, true).result());
    container.notifier(providers::initProvider)->setState(true);
    resultOf(module().bootstrap(container, config));
    // Nothing is expected to happen, so there is no condition to wait for. Draining the queue
    // gives a wrongly applied default the chance to show up.
    test_support::drainIdle();
    EXPECT_FALSE(container.read(providers::patchQueltConfigProvider).ipv6);
    EXPECT_EQ(container.read(providers::appSettingProvider).locale, std::nullopt)
        << "only a panel build forces the locale";
}

TEST_F(XboardModuleTest, AReporterThatCouldNotStartShowsTheSwitchAsNeedingARestart)
{
    SentryBootstrap reporting(std::make_unique<FailingReporter>());
    common::Installation<SentryBootstrap> installed(reporting);
    config.crashReportDsn = "https://k@reports.example/1";
    // The exception from init() does not come out of this call; it turns into restartRequired().
    // This has to happen before the module's bootstrap, which carries that state into the
    // preference. The switch still reads as enabled, since consent was given and only the client
    // failed.
    resultOf(reporting.startFromConfig(
        config, []() -> QCoro::Task<std::optional<bool>> { co_return true; },
        SharePreference::Yes));
    ASSERT_TRUE(reporting.restartRequired());

    resultOf(module().bootstrap(container, config));
    const auto state = container.read(sentryReportingPreferenceProvider);
    ASSERT_TRUE(state.data());
    EXPECT_TRUE(state.data()->restartRequired);
    EXPECT_TRUE(state.data()->enabled);
}

// Only the language part counts, in either case and with either separator: "RU-ru" gives ru-RU,
// and "zh_Hant_TW" gives zh-CN despite its script and region. Other languages and an empty tag
// fall back to en-US.
TEST(ContentLanguage, FollowsTheLanguageOfTheLocaleTag)
{
    for (const auto& [tag, expected] : std::vector<std::pair<std::string, std::string>>{
             {"zh_Hant_TW", "zh-CN"}, {"RU-ru", "ru-RU"}, {"de_DE", "en-US"}, {"", "en-US"}})
        EXPECT_EQ(contentLanguageFor(tag), expected) << tag;
}

} // namespace
} // namespace xbpanel
