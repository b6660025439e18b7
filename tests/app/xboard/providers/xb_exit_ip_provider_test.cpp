#include "app/xboard/providers/xb_exit_ip_provider.h"

#include "app/providers/core_handler_provider.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/services/release_http_client.h"
#include "reactive/container.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/local_http_server.h"

#include <gtest/gtest.h>

#include <atomic>

namespace xbpanel {
namespace {

using test_support::waitUntil;

// An address echo on loopback that can be made to fail, counting the lookups it answered.
class Echo {
public:
    Echo()
    {
        server.server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.status = failing ? 500 : 200;
            response.set_content(R"({"ip":"203.0.113.9","country_code":"nl"})", "application/json");
        });
        server.start();
    }

    network_test::LocalHttpServer server;
    std::atomic<int> hits = 0;
    std::atomic<bool> failing = false;
};

class ExitIpProviderTest : public ::testing::Test {
protected:
    Echo echo;
    reactive::VirtualTimerService timers;
    std::shared_ptr<BoundedHttpClient> client = createReleaseHttpClient();
    reactive::Container container{
        {providers::coreHandlerProvider.overrideWithValue(nullptr),
         xbExitIpProbeFactoryProvider.overrideWithValue(
             std::make_shared<const XbExitIpProbeFactory>([this] {
                 return std::make_unique<XbExitIpProbe>(
                     client, timers,
                     XbExitIpProbe::Options{
                         .sources = {{QUrl(QString::fromStdString(echo.server.url("/"))), "ip",
                                      "country_code"}}});
             }))},
        timers};
    // Every start past the welcome dialog has the user's agreement.
    const bool agreed = setAgreed(true);
    std::optional<reactive::Subscription> watching =
        container.listen(xbExitIpProvider, [](const auto*, const auto&) {});

    const XbExitIpResult address{"203.0.113.9", "NL"};

    XbExitIpState shown() { return container.read(xbExitIpProvider); }
    bool setAgreed(bool agreed)
    {
        container.notifier(providers::appSettingProvider)
            ->update([agreed](models::AppSettingProps settings) {
                settings.acceptedDisclaimerVersion = agreed ? 1 : 0;
                return settings;
            });
        return agreed;
    }
    void setVisible(bool visible)
    {
        container.notifier(providers::appVisibleProvider)->setState(visible);
        test_support::drainIdle();
    }
    void bumpRouteVersion()
    {
        container.notifier(providers::routeTrackerProvider)
            ->update([](providers::RouteState route) {
                ++route.routeVersion;
                return route;
            });
    }
    // Lets the delay pass and waits for the lookup to end.
    void lookUp()
    {
        timers.advance(XbExitIpNotifier::kLookupDelay);
        ASSERT_TRUE(waitUntil([&] { return !shown().loading; }));
    }
};

TEST_F(ExitIpProviderTest, LooksUpAfterTheDelayAndKeepsTheAddressThroughAFailedLookup)
{
    test_support::drainIdle();
    EXPECT_EQ(shown(), (XbExitIpState{.loading = true, .failed = false, .result = std::nullopt}));
    EXPECT_EQ(container.notifier(providers::routeTrackerProvider)->watcherCount(), 1);
    lookUp();
    EXPECT_EQ(shown(), (XbExitIpState{.loading = false, .failed = false, .result = address}));

    echo.failing = true;
    bumpRouteVersion();
    EXPECT_EQ(shown(), (XbExitIpState{.loading = true, .failed = false, .result = address}));
    lookUp();
    EXPECT_EQ(shown(), (XbExitIpState{.loading = false, .failed = true, .result = address}));

    models::PatchQueltConfig global;
    global.mode = models::Mode::Global;
    container.notifier(providers::patchQueltConfigProvider)->setState(global);
    test_support::drainIdle();
    EXPECT_EQ(shown(), (XbExitIpState{.loading = true, .failed = false, .result = std::nullopt}));

    watching.reset();
    test_support::drainIdle();
    EXPECT_EQ(container.notifier(providers::routeTrackerProvider)->watcherCount(), 0);
}

TEST_F(ExitIpProviderTest, HidingDropsTheLookupAndReturningLooksUpOnlyIfTheLastOneFailed)
{
    test_support::drainIdle();
    setVisible(false);
    EXPECT_EQ(shown(), (XbExitIpState{.loading = false, .failed = false, .result = std::nullopt}));
    timers.advance(std::chrono::seconds(1));
    test_support::drainIdle();
    EXPECT_EQ(echo.hits.load(), 0);

    setVisible(true);
    EXPECT_TRUE(shown().loading);
    lookUp();
    EXPECT_EQ(shown().result, address);

    setVisible(false);
    setVisible(true);
    timers.advance(std::chrono::seconds(1));
    test_support::drainIdle();
    EXPECT_EQ(echo.hits.load(), 1);
    EXPECT_EQ(shown(), (XbExitIpState{.loading = false, .failed = false, .result = address}));
}

TEST_F(ExitIpProviderTest, AsksNothingBeforeTheUserAgreedAndLooksUpOnceAgreed)
{
    setAgreed(false);
    test_support::drainIdle();
    EXPECT_EQ(shown(), (XbExitIpState{.loading = false, .failed = false, .result = std::nullopt}));
    timers.advance(XbExitIpNotifier::kLookupDelay * 2);
    test_support::drainIdle();
    bumpRouteVersion();
    setVisible(false);
    setVisible(true);
    timers.advance(XbExitIpNotifier::kLookupDelay * 2);
    test_support::drainIdle();
    EXPECT_EQ(echo.hits.load(), 0);

    setAgreed(true);
    test_support::drainIdle();
    EXPECT_TRUE(shown().loading);
    lookUp();
    EXPECT_EQ(shown().result, address);
    EXPECT_EQ(echo.hits.load(), 1);
}

} // namespace
} // namespace xbpanel
