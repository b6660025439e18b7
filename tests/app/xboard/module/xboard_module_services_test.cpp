/*
 * Runs the whole module in one process and checks what its services do on sign-in, on resume, when
 * the VPN goes on or off, and when the user asks for an update. Tests change provider state or
 * call the module, move the virtual clock, and then look at the requests the loopback panels
 * counted, the calls the fake core recorded, or the offer in availableUpdateProvider. Time moves
 * only through advance, while the HTTP answers arrive through the real event loop, so waiting for
 * an answer and moving the clock are separate steps. Most tests must first use up the check made
 * at start-up.
 */
#include "app/xboard/module/xboard_module_services.h"

#include "app/core/core_event_manager.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"
#include "app/xboard/module/xboard_module.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/support_chat_provider.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/providers/xboard_network_observer.h"
#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/storage/xboard_database_provider.h"
#include "reactive/container.h"
#include "tests/app/xboard/module/empty_profile_host.h"
#include "tests/support/await_task.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/drain_idle.h"
#include "tests/support/panel/test_panel.h"
#include "xboard_sdk/core/retry/api_recovery.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::processUntil;
using test_support::resultOf;

// Method and path together are the key under which a panel counts and scripts a route.
constexpr char kVersionRoute[] = "GET /api/v1/guest/app/version";

// Records how often a reset was asked for; the other operations finish at once without effect.
class CountingChatDriver final : public CrispChatDriver {
public:
    explicit CountingChatDriver(int& resets) : m_resets(resets) {}

    QCoro::Task<void> open(std::string) override { co_return; }
    QCoro::Task<void> reset(std::string) override
    {
        ++m_resets;
        co_return;
    }
    QCoro::Task<std::optional<std::string>> readSessionId() override { co_return std::nullopt; }
    QCoro::Task<void> setSessionData(std::string, std::string) override { co_return; }
    QCoro::Task<void> showChat() override { co_return; }
    QCoro::Task<void> closeCurrentQuietly() override { co_return; }

private:
    // Refers to a counter of the fixture, because the driver itself is handed over to the services
    // and the test could no longer ask it. The counter has to outlive them.
    int& m_resets;
};

// The module started over the services the application fills its ports with, against a panel
// with two API endpoints on loopback, a scripted core and a virtual clock.
class FilledPortsTest : public ::testing::Test {
protected:
    FilledPortsTest()
    {
        config.flavorId = "ombrel";
        config.apiBaseUrl = panel.baseUrl();
        config.subscriptionBaseUrl = "https://subscription.example";
        config.bootstrapUrls = {"https://bootstrap.example"};
        setAgreed(true);
    }

    // Every start past the welcome dialog has the user's agreement.
    void setAgreed(bool agreed)
    {
        container.notifier(providers::appSettingProvider)
            ->update([agreed](models::AppSettingProps settings) {
                // This number is what holds automatic update checks back: with 0 none goes out, as
                // a test below shows.
                settings.acceptedDisclaimerVersion = agreed ? 1 : 0;
                return settings;
            });
    }

    void start()
    {
        // The two stages run in this order, and each is waited for before the next step.
        resultOf(module.bootstrap(container, config));
        resultOf(module.bootstrapAsync(container));
    }
    // Leaves the day's update checks done, so that the VPN can go on and off without them.
    void startWithVpnOn()
    {
        start();
        // The first wait takes the offer of the start-up check, the second that of the daily check
        // which the VPN sets off.
        awaitPublishedCheck();
        setVpn(true);
        awaitPublishedCheck();
    }
    void setVpn(bool on)
    {
        // Having a value at all means the VPN is on, so a run time of 0 still counts as on.
        container.notifier(providers::runTimeProvider)
            ->setState(on ? std::optional<std::int64_t>(0) : std::nullopt);
    }
    // Moves the virtual clock while the loopback requests it starts get their answers.
    void advance(reactive::Milliseconds step)
    {
        // Timers come due here, but the requests they start are answered through the event loop,
        // which has to be drained before a test counts hits.
        timers.advance(step);
        test_support::drainIdle();
    }
    // Waits for a check to publish what the panel offers, then forgets it for the next one.
    void awaitPublishedCheck()
    {
        processUntil([&] { return container.read(availableUpdateProvider).has_value(); });
        // Without this the next wait would find the old offer and return before its own check was
        // done.
        container.notifier(availableUpdateProvider)->clear();
    }
    [[nodiscard]] std::vector<std::string> geoKindsSent() const
    {
        std::vector<std::string> kinds;
        // Lists the types in the order in which the calls reached the core.
        for (const records::Json& arguments : coreHandler.argumentsOf(core::CoreMethod::GeoUpdate))
            kinds.push_back(arguments.at("type").get<std::string>());
        return kinds;
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The services and the module hold on to objects declared above them, so they must
    // stay last.
    xboard::testing::TestPanel panel;
    xboard::testing::TestPanel otherPanel;
    // The probe succeeds only for addresses in this set. The second panel is listed as an endpoint
    // but fails the probe, so the module starts out on the first one.
    std::set<std::string> healthy{panel.baseUrl()};
    xboard::XBoardSDK sdk;
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    // Filled from the store once, while the fixture is built, so the folder and the store have to
    // come first.
    settings::PreferenceCache preferences{store, store.getAll().result()};
    EmptyProfileHost host{folder.path()};
    reactive::VirtualTimerService timers;
    plugins::Connectivity connectivity{timers, [] { return std::vector<plugins::NetworkLink>{}; }};
    providers_test::FakeCoreHandler coreHandler;
    core::CoreEventManager coreEvents;
    // The providers are given objects the fixture owns. The connectivity pointer is built from an
    // empty owner, so it refers to the member without ever deleting it; an ordinary shared_ptr
    // would destroy that member a second time.
    reactive::Container container{
        {providers::coreHandlerProvider.overrideWithValue(&coreHandler),
         xboardConnectivityClientProvider.overrideWithValue(
             std::shared_ptr<plugins::Connectivity>(std::shared_ptr<void>(), &connectivity)),
         xboardDatabaseProvider.overrideWithValue(
             std::make_shared<XboardDatabase>(folder.filePath("xboard_index.sqlite")))},
        timers};
    XboardConfig config;
    // Declared before the services, whose chat driver keeps a reference to it.
    int chatResets = 0;
    XboardModuleServices services{{.container = container,
                                   .timers = timers,
                                   .coreEvents = coreEvents,
                                   .preferences = preferences,
                                   .chatDriver = std::make_unique<CountingChatDriver>(chatResets),
                                   .supportChatWebsiteId = [] { return std::string("site-1"); }}};
    // The lambdas replace the outside world: the probe looks into the healthy set, no asset is
    // found, and the bootstrap data is made on the spot from the two panels. The services supply
    // the ports, so they must exist by now.
    XboardModule module{XboardModuleEnvironment{
        .sdk = sdk,
        .preferences = preferences,
        .profileHost = host,
        .timers = timers,
        .probe = [this](std::string url) -> QCoro::Task<bool> { co_return healthy.contains(url); },
        .readAsset = [](const QString&) { return std::optional<QByteArray>(); },
        .fetchBootstrap =
            [this](std::vector<std::string>) -> QCoro::Task<std::optional<BootstrapFetchResult>> {
            BootstrapFetchResult fetched;
            // The payload is optional and has to be created before its fields can be set.
            fetched.payload.emplace();
            fetched.payload->apiEndpoints = {{.url = panel.baseUrl()},
                                             {.url = otherPanel.baseUrl()}};
            fetched.payload->subscriptionEndpoints = {{.url = "https://subscription.example"}};
            co_return fetched;
        },
        .localeTag = [] { return std::string("en_US"); },
        .ports = services.ports()}};
};

TEST_F(FilledPortsTest, SigningInOrOutResetsTheSupportChatSession)
{
    start();
    awaitPublishedCheck();
    // Start-up alone must not reset the chat, otherwise the counts below would be off by one.
    ASSERT_EQ(chatResets, 0);
    // The screens reach the same service that the sign-ins reset.
    ASSERT_EQ(container.read(supportChatProvider).get(), &services.supportChat());
    const auto auth = container.notifier(authStateProvider);

    // Both directions reset the session: signing in brings the count to 1 and signing out to 2.
    // The reset runs as a task, hence the waiting.
    auth->applyState(AuthState::Authenticated);
    processUntil([&] { return chatResets == 1; });
    auth->applyState(AuthState::Unauthenticated);
    processUntil([&] { return chatResets == 2; });
}

TEST_F(FilledPortsTest, AResumeAndTheVpnComingOnCheckForUpdatesAtMostOnceADay)
{
    start();
    // The first check after start-up is not a daily one.
    awaitPublishedCheck();
    // The start-up check does not use up the daily one, so the VPN coming on sends a second
    // request straight away.
    setVpn(true);
    awaitPublishedCheck();
    EXPECT_EQ(panel.hits(kVersionRoute), 2);

    advance(1h);
    module.onResumed();
    // Gives a wrongly sent request the chance to reach the panel before the hits are counted.
    advance(1s);
    EXPECT_EQ(panel.hits(kVersionRoute), 2) << "a resume within a day of the last daily check";
    // Together with the hour and the second above, more than 25 hours have passed since the last
    // daily check, so the next resume is due.
    advance(24h);
    module.onResumed();
    awaitPublishedCheck();
    EXPECT_EQ(panel.hits(kVersionRoute), 3);

    // Resumes and the VPN share one daily limit: an hour after the resume's check, the VPN coming
    // on sends nothing.
    setVpn(false);
    advance(1h);
    setVpn(true);
    advance(1s);
    EXPECT_EQ(panel.hits(kVersionRoute), 3) << "the VPN on within a day of the resume's check";
    setVpn(false);
    // Past a day again since the resume's check, so this time the VPN coming on brings the count
    // to 4.
    advance(24h);
    setVpn(true);
    awaitPublishedCheck();
    EXPECT_EQ(panel.hits(kVersionRoute), 4);
}

TEST_F(FilledPortsTest, NoAutomaticUpdateCheckGoesOutBeforeTheUserAgreed)
{
    // Has to come before start, since the start-up check would otherwise go out.
    setAgreed(false);
    start();
    advance(1s);
    module.onResumed();
    setVpn(true);
    // Takes the clock past the daily limit, so that the missing agreement is the one thing that
    // can hold the second resume back.
    advance(25h);
    module.onResumed();
    advance(1s);
    EXPECT_EQ(panel.hits(kVersionRoute), 0);
}

TEST_F(FilledPortsTest, AnApiEndpointChangeRepeatsAFailedCheckOnTheNewEndpoint)
{
    // The panel refuses the first check, so no offer is published and there is something to
    // repeat.
    panel.script(kVersionRoute, xboard::testing::Script::fail200("busy"));
    start();
    processUntil([&] { return panel.hits(kVersionRoute) == 1; });
    // Lets the failure be handled; the hit is counted before the client has dealt with the answer.
    advance(1s);
    ASSERT_FALSE(container.read(availableUpdateProvider).has_value());

    // The change of endpoint alone sets off the new check, with no resume, VPN change or passing
    // day. The first panel must stay at one hit.
    module.raceController()->adoptEndpoint(otherPanel.baseUrl());
    processUntil([&] { return container.read(availableUpdateProvider).has_value(); });
    EXPECT_EQ(otherPanel.hits(kVersionRoute), 1);
    EXPECT_EQ(panel.hits(kVersionRoute), 1);
}

TEST_F(FilledPortsTest, AManualCheckPublishesAnOfferClearsItWhenNoneIsNewerAndKeepsItOnFailure)
{
    using xboard::testing::Script;
    using xboard::testing::TestPanel;
    ContainerUpdateChecks& checks = services.updateChecks();
    // No result at all, which is different from the UpdateCheckFailed that a check returns once it
    // could run.
    EXPECT_FALSE(resultOf(checks.checkNow()).has_value()) << "before start-up set the client up";

    start();
    awaitPublishedCheck();
    // The start-up check has already been counted, so the test compares with this number and not
    // with zero.
    const int before = panel.hits(kVersionRoute);
    // Two taps while the first check is out send one request and both see its offer.
    auto first = test_support::start(checks.checkNow());
    // Started without waiting, so that the second tap falls into the first one's request. The name
    // is qualified because a bare start would find the fixture's own method.
    auto second = test_support::start(checks.checkNow());
    processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(panel.hits(kVersionRoute), before + 1);
    for (const auto& tap : {first, second})
        ASSERT_TRUE(tap->get() && std::holds_alternative<UpdateAvailable>(*tap->get()));
    ASSERT_TRUE(container.read(availableUpdateProvider).has_value());
    // The default answer offers version 43. The 42 scripted below does not count as newer, so the
    // same check then reports no update and takes the offer away.
    EXPECT_EQ(container.read(availableUpdateProvider)->versionCode, 43);

    records::Json current = TestPanel::defaultBody(kVersionRoute);
    current["data"]["version_code"] = 42;
    // Both panels get the same script, so the result does not depend on which one the client is
    // using.
    for (TestPanel* endpoint : {&panel, &otherPanel})
        endpoint->script(kVersionRoute, Script::json(current));
    const std::optional<UpdateCheckResult> latest = resultOf(checks.checkNow());
    ASSERT_TRUE(latest.has_value());
    EXPECT_TRUE(std::holds_alternative<UpdateNotAvailable>(*latest));
    EXPECT_FALSE(container.read(availableUpdateProvider).has_value());
    for (TestPanel* endpoint : {&panel, &otherPanel})
        endpoint->script(kVersionRoute, Script::json(TestPanel::defaultBody(kVersionRoute)));
    // Puts an offer back, as the failure below needs one to keep.
    ASSERT_TRUE(resultOf(checks.checkNow()).has_value());
    ASSERT_TRUE(container.read(availableUpdateProvider).has_value());
    // Both endpoints answer alike: a failed check moves the race to the other one.
    for (TestPanel* endpoint : {&panel, &otherPanel})
        endpoint->script(kVersionRoute, Script::refusal(500, "server error"));
    const std::optional<UpdateCheckResult> failed = resultOf(checks.checkNow());
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(std::holds_alternative<UpdateCheckFailed>(*failed));
    EXPECT_TRUE(container.read(availableUpdateProvider).has_value()) << "a failure keeps the offer";

    // The client rests a route that failed on every endpoint for a minute: a retry within it
    // fails without a request, and the first one after it reaches a panel again.
    const int beforeRetry = panel.hits(kVersionRoute) + otherPanel.hits(kVersionRoute);
    // The panels would answer again from here on, so the failure that follows can come only from
    // the client's own rest.
    for (TestPanel* endpoint : {&panel, &otherPanel})
        endpoint->script(kVersionRoute, Script::json(current));
    const std::optional<UpdateCheckResult> resting = resultOf(checks.checkNow());
    ASSERT_TRUE(resting.has_value());
    EXPECT_TRUE(std::holds_alternative<UpdateCheckFailed>(*resting));
    // The hits of both panels are added up, since either of them could have been asked.
    EXPECT_EQ(panel.hits(kVersionRoute) + otherPanel.hits(kVersionRoute), beforeRetry);
    // Moves the clock by exactly the library's own cool-down, so the route must be free again at
    // that moment and not some time after it. Using the constant keeps the test right if the
    // duration changes.
    advance(xboard::ApiRecovery::kCoolDown);
    const std::optional<UpdateCheckResult> retried = resultOf(checks.checkNow());
    ASSERT_TRUE(retried.has_value());
    EXPECT_EQ(panel.hits(kVersionRoute) + otherPanel.hits(kVersionRoute), beforeRetry + 1);
    EXPECT_TRUE(std::holds_alternative<UpdateNotAvailable>(*retried));
    EXPECT_FALSE(container.read(availableUpdateProvider).has_value());
}

TEST_F(FilledPortsTest, TheGeoRefreshStartsFortyFiveSecondsAfterTheVpnComesOn)
{
    // The core must count as connected beforehand, so that setting it to disconnected later is a
    // real change that ends the wait.
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    startWithVpnOn();

    // Nothing has moved the clock since the VPN came on, so these 44,999 ms and the one after them
    // meet the 45 second mark exactly.
    advance(44'999ms);
    EXPECT_TRUE(geoKindsSent().empty());
    advance(1ms);
    ASSERT_EQ(geoKindsSent(), std::vector<std::string>{"GEOIP"});

    // The core never answers; its stopping ends the wait long before the update's time limit.
    container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Disconnected);
    // The two updates run one after the other: the second kind is sent once the wait for the first
    // has ended, even though that one got no answer.
    processUntil([&] { return geoKindsSent().size() == 2; });
    EXPECT_EQ(geoKindsSent()[1], "GEOSITE");
}

TEST_F(FilledPortsTest, TheGeoRefreshWaitsForAVpnThatStaysOn)
{
    struct Case {
        const char* name;
        // Runs 30 seconds after the VPN came on, while the refresh is still waiting.
        std::function<void()> within45Seconds;
    };
    // The first row changes the run time the module watches; the second tells the race controller
    // alone, while the run time still says the VPN is on. Either has to stop the refresh.
    const Case cases[] = {
        {"the VPN goes off", [&] { setVpn(false); }},
        {"the race no longer sees the VPN", [&] { module.raceController()->setVpnActive(false); }},
    };
    // Gets the update checks of the day out of the way, then goes back to off so that the rows
    // begin alike.
    startWithVpnOn();
    setVpn(false);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        setVpn(true);
        advance(30s);
        row.within45Seconds();
        // 30 and 15 seconds make the 45 at which the refresh would have gone out.
        advance(15s);
        EXPECT_TRUE(geoKindsSent().empty());
        // Off again, so that the next row's VPN start is a change and begins a new wait.
        setVpn(false);
    }
}

} // namespace
} // namespace xbpanel
