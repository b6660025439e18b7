/*
 * Checks when ConnectivityManager reads the wireless network's name and what it leaves in
 * currentSSIDProvider. The test owns the list of links that Connectivity polls, and a scripted
 * plugin answers the channel calls behind the Wi-Fi manager. Changing the links and advancing one
 * poll interval sets the manager to work; since a name arrives asynchronously, tests wait with
 * processUntil before they check it. Safe mode is fixed when the fixture is built, so it is tested
 * through a derived fixture.
 */
#include "app/manager/connectivity_manager.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/connectivity/connectivity.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/providers/build_switches.h"
#include "app/providers/location_permissions.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/app/manager/manager_fixture.h"
#include "tests/support/drain_idle.h"

#include "reactive/shared_completer.h"

#include <deque>
#include <optional>

namespace manager {
namespace {

using namespace std::chrono_literals;
using plugins::ConnectivityResult;
using test_support::processUntil;

// The native side of the "wifi_ssid" channel: each read answers the next scripted name once
// its gate opens.
class ScriptedSsidPlugin {
public:
    struct Read {
        reactive::SharedCompleter<void> gate;
        QString name;
    };

    explicit ScriptedSsidPlugin(plugins::ChannelRegistry& registry)
    {
        registry.setHandler(plugins::kWifiSsidChannel,
                            [this](QString method, QVariant) -> QCoro::Task<QVariant> {
                                // Other methods are answered at once with 1 and are not counted as
                                // reads.
                                if (method != "getSsid")
                                    co_return QVariant(1);
                                // Counted before the gate is awaited, so a test can tell that a
                                // read has begun while its answer is still held back.
                                ++reads;
                                if (script.empty())
                                    co_return QVariant(QStringLiteral("home"));
                                // Copied and removed before the co_await. Another read can start
                                // while this one waits, and it must find the next entry at the
                                // front.
                                const Read read = script.front();
                                script.pop_front();
                                co_await read.gate;
                                co_return QVariant(read.name);
                            });
    }

    int reads = 0;
    std::deque<Read> script;
};

class ConnectivityManagerTest : public manager_test::ManagerFixture {
protected:
    // Only the address of wifi is passed on here, as the member itself is built after the base.
    explicit ConnectivityManagerTest(bool safeMode = false)
        : ManagerFixture({providers::safeModeProvider.overrideWithValue(safeMode),
                          providers::wifiSsidManagerProvider.overrideWithValue(&wifi)})
    {
        mount(std::make_shared<ConnectivityManager>(
            container, ConnectivityPorts{connectivity, wifi},
            [this](const plugins::ConnectivityResults& results) { reported.push_back(results); },
            testChild()));
    }
    // Unmounts before the members are destroyed, since the manager works with the connectivity and
    // wifi members and reports into a list here.
    ~ConnectivityManagerTest() override { unmount(); }

    void setLinks(std::vector<plugins::NetworkLink> next)
    {
        links = std::move(next);
        // The new links are noticed at the next poll, so the clock moves on by one interval.
        view.advance(plugins::Connectivity::kPollInterval);
    }
    void setExcluded(std::vector<std::string> excluded)
    {
        container.notifier(providers::excludeSSIDsProvider)->setState(std::move(excluded));
    }
    [[nodiscard]] std::optional<std::string> ssid()
    {
        return container.read(providers::currentSSIDProvider);
    }

    const plugins::NetworkLink wlan{"wlan0", QNetworkInterface::Wifi};
    const plugins::NetworkLink eth{"eth0", QNetworkInterface::Ethernet};
    std::vector<plugins::NetworkLink> links;
    // The links are the test's own, which no system watch tells of: they are polled.
    plugins::Connectivity connectivity{
        view.timers(), [this] { return links; },
        [](std::function<void()>) -> std::unique_ptr<plugins::LinkChangeWatch> { return nullptr; }};
    plugins::ChannelRegistry registry;
    // Registers its handler in the constructor, so the registry has to be declared before it.
    ScriptedSsidPlugin plugin{registry};
    plugins::WifiSsidManager wifi{registry};
    std::vector<plugins::ConnectivityResults> reported;
};

TEST_F(ConnectivityManagerTest, TheNameIsReadOnlyOnWifiWithExcludedNetworks)
{
    struct Case {
        const char* name;
        std::vector<std::string> excluded;
        plugins::NetworkLink link;
        int reads;
        std::optional<std::string> ssid;
    };
    const Case cases[] = {
        {"nothing excluded", {}, wlan, 0, std::nullopt},
        {"wired", {"home"}, eth, 0, std::nullopt},
        {"wireless with a network excluded", {"home"}, wlan, 1, "home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's link, so that this case's link arrives as a change.
        setLinks({});
        // A marker that no case expects. Once it is gone the manager has written the state, even
        // where the value it wrote is nullopt.
        container.notifier(providers::currentSSIDProvider)->setState("stale");
        plugin.reads = 0;
        setExcluded(c.excluded);
        setLinks({c.link});
        processUntil([&] { return ssid() != "stale"; });
        EXPECT_EQ(plugin.reads, c.reads);
        EXPECT_EQ(ssid(), c.ssid);
    }
    ASSERT_FALSE(reported.empty());
    // The last case used the wireless link, so the latest report holds Wifi alone.
    EXPECT_EQ(reported.back(), plugins::ConnectivityResults{ConnectivityResult::Wifi});

    // With nothing excluded the name is not needed, and it is cleared without a change of links.
    setExcluded({});
    EXPECT_EQ(ssid(), std::nullopt);
}

TEST_F(ConnectivityManagerTest, ReadsThatFinishInReverseOrderLeaveTheLaterName)
{
    setExcluded({"office"});
    plugin.script = {{reactive::SharedCompleter<void>(), "first"},
                     {reactive::SharedCompleter<void>(), "second"}};
    // These copies share their gates with the scripted entries, so the test can still open a gate
    // after the handler has removed its entry.
    ScriptedSsidPlugin::Read first = plugin.script[0];
    ScriptedSsidPlugin::Read second = plugin.script[1];
    setLinks({wlan});
    processUntil([&] { return plugin.reads == 1; });
    // The wireless link is still present, so this change starts a second read while the first one
    // waits at its gate.
    setLinks({wlan, eth});
    processUntil([&] { return plugin.reads == 2; });

    // The later read is answered first. The earlier answer then arrives, and drainIdle lets it run
    // its course, so the final check shows that an outdated name does not replace the newer one.
    second.gate.complete();
    processUntil([&] { return ssid() == "second"; });
    first.gate.complete();
    test_support::drainIdle();
    EXPECT_EQ(ssid(), "second");
}

class ConnectivityInSafeModeTest : public ConnectivityManagerTest {
protected:
    ConnectivityInSafeModeTest() : ConnectivityManagerTest(true) {}
};

// The conditions that lead to a read in the other fixture, an excluded network and a wireless
// link, both hold here. In safe mode the old name is still cleared, but the plugin is not asked.
TEST_F(ConnectivityInSafeModeTest, TheNameIsNeverRead)
{
    setExcluded({"home"});
    container.notifier(providers::currentSSIDProvider)->setState("stale");
    setLinks({wlan});
    EXPECT_EQ(ssid(), std::nullopt);
    EXPECT_EQ(plugin.reads, 0);
}

} // namespace
} // namespace manager
