/*
 * Runs the outbound address and service probes through a StandinCore against a local HTTP server,
 * so that routing, route reports and repeated measurements are tested together. Probe requests go
 * from the providers through the core's handler to the server, while route changes come back
 * through a core event listener into the route tracker. Two clocks are in play: waitFor processes
 * real events until a condition holds, while the providers' delays pass only when the test calls
 * advance. The last test asks the core's route check directly, without providers.
 */
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/service_status.h"

#include "app/core/core_event_listener.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "tests/support/core/gated_core_handler.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/http/local_http_server.h"

#include "reactive/reactive.h"

#include <atomic>

namespace providers {
namespace {

using models::ProbePhase;
using models::ServiceTarget;

// The outside world on loopback: an address echo and the service pages, started before the
// core so that the core can be told where the services are.
class OutsideWorld : public network_test::LocalHttpServer {
public:
    OutsideWorld()
    {
        server.Get("/json", [this](const httplib::Request&, httplib::Response& response) {
            const int call = ++echoes;
            response.set_content(R"({"ip":"192.0.2.)" + std::to_string(call) + R"(","cc":"NL"})",
                                 "application/json");
        });
        server.Get("/github", [this](const httplib::Request&, httplib::Response& response) {
            ++serviceChecks;
            response.set_header("x-region", "US");
            response.set_content("ok", "text/plain");
        });
        server.Get("/netflix", [](const httplib::Request&, httplib::Response& response) {
            // The test expects this status to be reported as Blocked, in contrast to the plain
            // reply of the page above.
            response.status = 403;
        });
        start();
    }

    // The handlers run on the server's threads while the test reads from its own, so the counters
    // are atomic.
    std::atomic<int> echoes = 0;
    std::atomic<int> serviceChecks = 0;
};

// Hands the core's route reports to the tracker, as the core container does.
class RouteEvents final : public core::CoreEventListener {
public:
    explicit RouteEvents(reactive::Container& container) : m_container(container) {}
    void onRouteChanged(const models::RouteSnapshot& snapshot) override
    {
        m_container.notifier(routeTrackerProvider)->applySnapshot(snapshot);
    }

private:
    // Not owned: the container must outlive the registration, which the fixture ends in its
    // destructor.
    reactive::Container& m_container;
};

// Everything matches the last rule and goes to the group auto, which starts on node-a as the first
// entry of its list. Selecting node-b therefore changes the exit of all this traffic without
// touching the rules.
constexpr const char* kConfig = R"(mixed-port: 0
proxies:
  - {name: node-a, type: socks5, server: 127.0.0.1, port: 1}
  - {name: node-b, type: socks5, server: 127.0.0.1, port: 2}
proxy-groups:
  - {name: auto, type: select, proxies: [node-a, node-b]}
rules:
  - MATCH,auto
)";

class RoutedProbeStandinTest : public ::testing::Test {
protected:
    RoutedProbeStandinTest()
    {
        // The core is configured and its reports are connected before the providers see it as
        // initialised and connected. The run time of 0 marks the proxy as running, so the current
        // route is probed through the core's rules and not as DIRECT.
        standin.setup(kConfig);
        standin.events.addListener(routeEvents);
        container.notifier(runTimeProvider)->setState(0);
        container.notifier(initProvider)->setState(true);
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
    }
    // The listener refers to the container, so it is removed while both still exist; members are
    // destroyed only after this body.
    ~RoutedProbeStandinTest() override { standin.events.removeListener(*routeEvents); }

    models::ProbeEntry<models::IpInfo> outboundEntry(const std::string& key)
    {
        return container.read(outboundIpProbeProvider).entryFor(key);
    }
    void waitFor(const std::function<bool()>& condition)
    {
        // Microtasks are drained before each look at the condition, because an answer that has
        // arrived shows in the state only after they have run.
        test_support::processUntil([&] {
            providers_test::drainMicrotasks();
            return condition();
        });
    }
    void advance(std::chrono::milliseconds step)
    {
        timers.advance(step);
        providers_test::drainMicrotasks();
    }

    // The order matters: the server's address goes into the core's environment, the core's handler
    // goes into the container, and the listener takes a reference to the container.
    OutsideWorld world;
    core_test::StandinCore standin{
        {QStringLiteral("OMBREL_STANDIN_SERVICE_URL=") + QString::fromStdString(world.url(""))}};
    reactive::VirtualTimerService timers;
    std::shared_ptr<const IpInfoSourceTable> sources = std::make_shared<const IpInfoSourceTable>(
        IpInfoSourceTable{{world.url("/json"), [](const std::string& reply) {
                               return models::ipInfoFromCcJson(records::Json::parse(reply));
                           }}});
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&standin.handler),
                                   ipInfoSourcesProvider.overrideWithValue(sources)},
                                  timers};
    std::shared_ptr<RouteEvents> routeEvents = std::make_shared<RouteEvents>(container);
};

TEST_F(RoutedProbeStandinTest, ProbesLeaveThroughTheCoreAndFollowItsRouteChanges)
{
    auto outbound = container.notifier(outboundIpProbeProvider);
    auto services = container.notifier(serviceStatusProvider);
    outbound->acquire("");
    services->acquire(ServiceTarget::Github);
    services->acquire(ServiceTarget::Netflix);
    waitFor([&] {
        return outboundEntry("").phase == ProbePhase::Fresh &&
               !container.read(serviceStatusProvider).isLoading(ServiceTarget::Github) &&
               !container.read(serviceStatusProvider).isLoading(ServiceTarget::Netflix);
    });
    EXPECT_EQ(outboundEntry("").value, (models::IpInfo{"192.0.2.1", "NL"}));
    // Only the empty key was acquired. The exit node gets an entry of its own from the same
    // answer, so one request to the server fills both.
    EXPECT_EQ(outboundEntry("node-a").value, (models::IpInfo{"192.0.2.1", "NL"}));
    const auto github = container.read(serviceStatusProvider).entryFor(ServiceTarget::Github);
    ASSERT_TRUE(github.value);
    EXPECT_EQ(github.value->status, models::ServiceProbeStatus::Available);
    EXPECT_EQ(github.value->region, "US");
    // The chain runs from the exit node back to the group that chose it.
    EXPECT_EQ(github.value->chains, (std::vector<std::string>{"node-a", "auto"}));
    const auto netflix = container.read(serviceStatusProvider).entryFor(ServiceTarget::Netflix);
    EXPECT_EQ(netflix.value->status, models::ServiceProbeStatus::Blocked);

    // The new selection changes the exit of everything that went through the group: the
    // core does not confirm the cached routes and they are measured again.
    standin.call(core::CoreMethod::ProxySelect, {{"group-name", "auto"}, {"proxy-name", "node-b"}});
    waitFor([&] { return container.read(routeTrackerProvider).routeVersion == 3; });
    // The tracker already has the new version, but cached routes are checked with the core only
    // after a delay of 1.5 s on the virtual clock. The entry then returns to Probing because its
    // exit was node-a.
    advance(std::chrono::milliseconds(1'500));
    waitFor([&] { return outboundEntry("").phase == ProbePhase::Probing; });
    // The new probe also has to wait for the cooldown since the previous one, and 5 s is enough to
    // end it.
    advance(std::chrono::milliseconds(5'000));
    waitFor([&] { return outboundEntry("").phase == ProbePhase::Fresh; });
    EXPECT_EQ(outboundEntry("").value->ip, "192.0.2.2");
    EXPECT_EQ(outboundEntry("node-b").value->ip, "192.0.2.2");
    EXPECT_EQ(outboundEntry("").stamp->routeVersion, 3);
    // Only the /github page counts its requests, so 2 means one check before the switch and one
    // after it.
    waitFor([&] { return world.serviceChecks == 2; });
}

TEST(StandinRouteCheck, AHitHoldsWhileItsProxyStillLeavesThroughTheSameExit)
{
    core_test::StandinCore standin;
    standin.setup(kConfig);
    // Asks about three cached routes, each a list of hits that pair a proxy with the exit it had.
    // The third has two hits, which shows that a route holds only if all its hits do.
    const auto check = [&] {
        return standin.call(core::CoreMethod::RouteCheck,
                            {{"routes",
                              {{{{"host", "a"}, {"proxy", "auto"}, {"exit", "node-a"}}},
                               {{{"host", "b"}, {"proxy", "DIRECT"}, {"exit", "DIRECT"}}},
                               {{{"host", "c"}, {"proxy", "node-a"}, {"exit", "node-a"}},
                                {{"host", "d"}, {"proxy", "auto"}, {"exit", "node-b"}}}}}});
    };
    // With auto on node-a, the first route matches and DIRECT leaves as itself. The third fails on
    // its second hit, which expects auto to leave through node-b.
    EXPECT_EQ(check()["held"], records::Json::array({true, true, false}));
    standin.call(core::CoreMethod::ProxySelect, {{"group-name", "auto"}, {"proxy-name", "node-b"}});
    const records::Json after = check();
    // The switch to node-b reverses the two routes that use auto. The hit on node-a in the third
    // still holds, because a node named directly does not depend on the group's selection.
    EXPECT_EQ(after["held"], records::Json::array({false, true, true}));
    EXPECT_EQ(after["route-version"], 3);
}

} // namespace
} // namespace providers
