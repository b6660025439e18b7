/*
 * Checks values derived from several settings: whether the proxy and tray count as started, and
 * the options handed to the VPN. Each test writes to the source providers of a container and reads
 * the derived provider again, which must reflect the latest values. Proxy and tray state are read
 * directly, while the VPN options come from a future that the helper waits for. The tables reuse
 * one container, so each row sets every input it depends on.
 */
#include "app/providers/build_switches.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/vpn_options_provider.h"
#include "tests/support/await_task.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace providers {
namespace {

using test_support::resultOf;

// Fixes the profiles as empty and the panel as off, so that the results depend only on what a test
// sets.
std::vector<reactive::Override> baseOverrides()
{
    return {profilesProvider.overrideWithValue({}), panelEnabledProvider.overrideWithValue(false)};
}

class RunningStateTest : public ::testing::Test {
protected:
    void changeNetwork(const std::function<void(models::NetworkProps&)>& change)
    {
        // The change is applied to a copy that is returned as the new state, so fields the
        // callback leaves alone keep their values from earlier calls.
        container.notifier(networkSettingProvider)->update([&](models::NetworkProps network) {
            change(network);
            return network;
        });
    }
    void changeTun(const std::function<void(models::Tun&)>& change)
    {
        // Only the tun part changes; the rest of the overlay is written back as it was read.
        models::PatchQueltConfig overlay = container.read(patchQueltConfigProvider);
        change(overlay.tun);
        container.notifier(patchQueltConfigProvider)->setState(overlay);
    }
    models::VpnOptions vpnOptions() { return resultOf(container.future(vpnOptionsProvider)); }

    reactive::Container container{baseOverrides()};
};

TEST_F(RunningStateTest, TheProxyIsOnOnlyWhileTheListenersRunOffExcludedNetworks)
{
    struct Case {
        const char* name;
        bool running;
        bool listening;
        bool onExcludedNetwork;
        bool proxyStarted;
        bool traySuspended;
    };
    // The tray follows the run time, while the proxy also needs running listeners. In the second
    // row they differ: the tray shows started, the proxy does not. The last two rows show that an
    // excluded network suspends only something that is running.
    const Case cases[] = {
        {"running", true, true, false, true, false},
        {"started, listeners not yet running", true, false, false, false, false},
        {"running on an excluded network", true, false, true, false, true},
        {"stopped on an excluded network", false, false, true, false, false},
    };
    container.notifier(excludeSSIDsProvider)->setState({"Cafe"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container.notifier(runTimeProvider)
            ->setState(c.running ? std::optional<std::int64_t>(1) : std::nullopt);
        container.notifier(runningVpnOptionsProvider)
            ->setState(c.listening ? std::optional(models::VpnOptions{}) : std::nullopt);
        container.notifier(currentSSIDProvider)
            ->setState(std::string(c.onExcludedNetwork ? "Cafe" : "Home"));
        EXPECT_EQ(container.read(proxyStateProvider).isStart, c.proxyStarted);
        const models::TrayState tray = container.read(trayStateProvider);
        EXPECT_EQ(tray.isStart, c.running);
        EXPECT_EQ(tray.suspended, c.traySuspended);
    }
}

TEST_F(RunningStateTest, ProxyCredentialsKeepTheVpnOffTheSystemProxy)
{
    struct Case {
        const char* name;
        bool enabled;
        std::string user;
        bool systemProxy;
    };
    // Authentication counts only with a user name: in the last row it is enabled but the name is
    // empty, so the system proxy stays on.
    const Case cases[] = {
        {"no authentication", false, "me", true},
        {"authentication with a user", true, "me", false},
        {"authentication without a user", true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changeNetwork([&](models::NetworkProps& network) {
            network.authentication.enable = c.enabled;
            network.authentication.username = c.user;
        });
        EXPECT_EQ(vpnOptions().systemProxy, c.systemProxy);
    }
}

TEST(VpnOptions, SafeModeTurnsTheDeviceAndItsSystemProxyOff)
{
    // Safe mode is overridden when the container is built, so this test makes its own instead of
    // using the fixture's.
    std::vector<reactive::Override> overrides = baseOverrides();
    overrides.push_back(safeModeProvider.overrideWithValue(true));
    reactive::Container container(std::move(overrides));
    const models::VpnOptions options = resultOf(container.future(vpnOptionsProvider));
    EXPECT_FALSE(options.enable);
    EXPECT_FALSE(options.systemProxy);
}

TEST_F(RunningStateTest, TheRoutesAreTheAddressSpaceLessThePrivateRangesAndExclusions)
{
    // An empty list here means that no restriction was worked out, not that nothing is routed.
    changeNetwork([](models::NetworkProps& network) { network.bypassPrivateRoute = false; });
    EXPECT_TRUE(vpnOptions().routeAddress.empty()) << "no routes and nothing to exclude";

    changeNetwork([](models::NetworkProps& network) { network.bypassPrivateRoute = true; });
    changeTun([](models::Tun& tun) { tun.routeExcludeAddress = {"8.8.8.8/32"}; });
    const std::vector<std::string> routes = vpnOptions().routeAddress;
    ASSERT_FALSE(routes.empty());
    EXPECT_EQ(routes.front(), "1.0.0.0/8");
    const auto has = [&](const char* block) {
        return std::ranges::find(routes, block) != routes.end();
    };
    EXPECT_TRUE(has("11.0.0.0/8"));
    EXPECT_TRUE(has("::/1"));
    for (const char* left : {"10.0.0.0/8", "8.0.0.0/7", "192.168.0.0/16", "fc00::/7"})
        EXPECT_FALSE(has(left)) << left;
    EXPECT_TRUE(has("8.0.0.0/13")) << "the exclusion only splits its block";
}

} // namespace
} // namespace providers
