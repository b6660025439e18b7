/*
 * Checks when the location permission is asked for and how the plugin's answers become the
 * provider's state. The real WifiSsidManager talks over a channel registry to a scripted handler,
 * which counts checks and requests separately. A test builds a container, may list excluded
 * networks, runs a check or a request and compares the counts and the state.
 */
#include "app/providers/location_permissions.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/providers/build_switches.h"
#include "app/providers/settings_holders.h"
#include "tests/support/await_task.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using plugins::WifiSsidPermission;

// The plugin's native side: answers with the states the test sets (0 granted, 1 denied, 2
// permanently denied) and counts the calls; a request may be held until the test lets it go.
class LocationPermissionsTest : public ::testing::Test {
protected:
    LocationPermissionsTest()
    {
        registry.setHandler(plugins::kWifiSsidChannel,
                            [this](QString method, QVariant) -> QCoro::Task<QVariant> {
                                if (method == QStringLiteral("checkPermission")) {
                                    ++checks;
                                    co_return QVariant(checkAnswer);
                                }
                                // Any method other than checkPermission is handled as a request.
                                // It is counted before the wait, so a held request already shows
                                // in the count.
                                ++requests;
                                if (hold)
                                    co_await *hold;
                                co_return QVariant(requestAnswer);
                            });
    }

    // The container keeps a pointer to wifi, so it must not outlive the fixture; tests hold it as
    // a local variable.
    reactive::Container make(bool safeMode = false)
    {
        return reactive::Container{{wifiSsidManagerProvider.overrideWithValue(&wifi),
                                    safeModeProvider.overrideWithValue(safeMode)}};
    }
    void check(reactive::Container& container)
    {
        test_support::resultOf(container.notifier(locationPermissionsProvider)->check());
    }

    plugins::ChannelRegistry registry;
    plugins::WifiSsidManager wifi{registry};
    int checkAnswer = 1;
    int requestAnswer = 1;
    int checks = 0;
    int requests = 0;
    std::optional<reactive::SharedCompleter<void>> hold;
};

TEST_F(LocationPermissionsTest, AsksOnItsOwnOnceWhileNetworksAreListed)
{
    reactive::Container container = make();
    // With no networks listed, a check only reads the state and asks for nothing.
    check(container);
    EXPECT_EQ(requests, 0);

    container.notifier(excludeSSIDsProvider)->setState({"cafe"});
    check(container);
    check(container);
    EXPECT_EQ(requests, 1);

    // Repeated checks with "cafe" listed made one request. A check with the list empty allows the
    // next one, so listing "office" brings the count to two.
    container.notifier(excludeSSIDsProvider)->setState({});
    check(container);
    container.notifier(excludeSSIDsProvider)->setState({"office"});
    check(container);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(container.read(locationPermissionsProvider), WifiSsidPermission::Denied);
}

TEST_F(LocationPermissionsTest, APermanentRefusalStaysUntilGranted)
{
    // One container serves the whole sequence, since each expectation depends on the state before
    // it. Answer 1 gives PermanentlyDenied after a 2, but plain Denied once a 0 has granted the
    // permission in between. No networks are listed, so no request interferes.
    reactive::Container container = make();
    for (const auto& [answer, expected] :
         {std::pair{2, WifiSsidPermission::PermanentlyDenied},
          std::pair{1, WifiSsidPermission::PermanentlyDenied},
          std::pair{0, WifiSsidPermission::Granted}, std::pair{1, WifiSsidPermission::Denied}}) {
        SCOPED_TRACE(answer);
        checkAnswer = answer;
        check(container);
        EXPECT_EQ(container.read(locationPermissionsProvider), expected);
    }
}

TEST_F(LocationPermissionsTest, SafeModeNeverAsksThePlugin)
{
    reactive::Container container = make(true);
    // A listed network would normally lead to a request, so the zero counts below come from safe
    // mode and not from an empty list.
    container.notifier(excludeSSIDsProvider)->setState({"cafe"});
    check(container);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(requests, 0);
}

TEST_F(LocationPermissionsTest, ASecondRequestWhileOneRunsGivesNone)
{
    reactive::Container container = make();
    // Keeps the first request waiting inside the handler, so that the second one arrives while it
    // is still running.
    hold.emplace();
    auto permissions = container.notifier(locationPermissionsProvider);
    auto first = test_support::start(permissions->request());
    EXPECT_EQ(test_support::resultOf(permissions->request()), std::nullopt);
    // The handler reads requestAnswer after its wait, so the answer has to be set before the
    // completer lets it go on.
    requestAnswer = 0;
    hold->complete();
    test_support::processUntil([&] { return first->done; });
    EXPECT_EQ(first->get(), WifiSsidPermission::Granted);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(container.read(locationPermissionsProvider), WifiSsidPermission::Granted);
}

} // namespace
} // namespace providers
