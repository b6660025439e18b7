/*
 * Checks when the outbound address and service probes call the core, and which answers they
 * accept. A test acquires or requests a key, answers the call held by the gated handler, then
 * reads the key's entry; route reports go in through the route tracker and can make stored entries
 * doubtful. Each answer carries the core epoch and route version it was measured on, and these
 * decide whether it is shown, dropped or checked again. Cooldowns and delays run on virtual
 * timers, so the steps a test advances add up to exact limits.
 */
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/service_status.h"
#include "tests/support/drain_idle.h"

#include "app/providers/core_handler_provider.h"
#include "app/providers/runtime_holders.h"
#include "tests/support/core/gated_core_handler.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using models::ProbePhase;
using providers_test::drainMicrotasks;
using std::chrono::milliseconds;

// The address only identifies the source: the gated handler holds the probes, and the tests supply
// the replies themselves.
constexpr const char* kEcho = "http://127.0.0.1:9/json";

// Builds the core's reply to an address probe. The echo's reply is nested as JSON text because the
// source's parser receives it as a string, and the epoch and version say which route the answer
// belongs to. The single hit records that auto left through node-a, which is what a later route
// check asks about.
records::Json outboundAnswer(const std::string& ip, std::int64_t coreEpoch,
                             std::int64_t routeVersion, std::vector<std::string> chains = {})
{
    const records::Json hit = {{"host", "127.0.0.1"}, {"proxy", "auto"}, {"exit", "node-a"}};
    return {{"url", kEcho},
            {"body", records::Json({{"ip", ip}, {"cc", "DE"}}).dump()},
            {"delay", 12},
            {"chains", std::move(chains)},
            {"core-epoch", coreEpoch},
            {"route-version", routeVersion},
            {"hits", records::Json::array({hit})},
            {"node-hits", records::Json::array()}};
}

class RoutedProbeTest : public ::testing::Test {
protected:
    // What the test left under way finishes before its container goes: a caller still suspended
    // then would never be resumed.
    ~RoutedProbeTest() override
    {
        core.failWaiting();
        test_support::drainIdle();
    }
    RoutedProbeTest()
    {
        // The route watch gets a ready answer, so tests deal only with probe and check calls. It
        // has to be in place before the two lines below, which open the way for the watch to
        // start.
        core.answers[CoreMethod::RouteWatch] = {{"core-epoch", 1}, {"route-version", 1}};
        container.notifier(initProvider)->setState(true);
        container.notifier(coreStatusProvider)->setState(models::CoreStatus::Connected);
        drainMicrotasks();
    }

    OutboundIpProbe& outbound() { return *container.notifier(outboundIpProbeProvider); }
    models::ProbeEntry<models::IpInfo> entry(const std::string& key)
    {
        return container.read(outboundIpProbeProvider).entryFor(key);
    }
    std::size_t probes() { return core.countOf(CoreMethod::ProbeOutboundIp); }
    void answerProbe(const records::Json& answer)
    {
        core.waiting(CoreMethod::ProbeOutboundIp).reply.complete(answer);
        drainMicrotasks();
    }
    void route(std::int64_t coreEpoch, std::int64_t routeVersion)
    {
        // Reports a route as the core would. A higher core epoch stands for a restart, a higher
        // version within the same epoch for a route change.
        container.notifier(routeTrackerProvider)->applySnapshot({coreEpoch, routeVersion});
        drainMicrotasks();
    }
    void advance(milliseconds step)
    {
        timers.advance(step);
        drainMicrotasks();
    }

    // The container uses the timers, the core and the sources, so it comes last and is destroyed
    // before them.
    reactive::VirtualTimerService timers;
    providers_test::GatedCoreHandler core;
    std::shared_ptr<const IpInfoSourceTable> sources = std::make_shared<const IpInfoSourceTable>(
        IpInfoSourceTable{{kEcho, [](const std::string& reply) {
                               return models::ipInfoFromCcJson(records::Json::parse(reply));
                           }}});
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core),
                                   ipInfoSourcesProvider.overrideWithValue(sources)},
                                  timers};
};

TEST_F(RoutedProbeTest, TheCurrentRouteIsProbedDirectlyOnlyWhileTheProxyIsOff)
{
    for (const bool proxied : {false, true}) {
        SCOPED_TRACE(proxied);
        container.notifier(runTimeProvider)
            ->setState(proxied ? std::optional<std::int64_t>(0) : std::nullopt);
        drainMicrotasks();
        // Calls from the previous pass are dropped, so the count of 1 and the first probe found
        // belong to this pass.
        core.calls.clear();
        outbound().acquire("");
        drainMicrotasks();
        ASSERT_EQ(probes(), 1u);
        const auto& call = *core.callsOf(CoreMethod::ProbeOutboundIp).front();
        // With the proxy off the current route is probed as DIRECT; with it on, the empty name
        // leaves the choice to the core's routing.
        EXPECT_EQ(call.arguments["proxy-name"], proxied ? "" : "DIRECT");
        EXPECT_EQ(call.arguments["urls"], records::Json::array({kEcho}));
        EXPECT_EQ(call.arguments["timeout"], 6000);
        EXPECT_EQ(call.timeout, milliseconds(17'000));
        EXPECT_TRUE(entry("").phase == ProbePhase::Probing);
        answerProbe(outboundAnswer("203.0.113.7", 1, 1));
        EXPECT_EQ(entry("").value, (models::IpInfo{"203.0.113.7", "DE"}));
        EXPECT_TRUE(entry("").phase == ProbePhase::Fresh);
        // Both passes use the same key. Releasing it and letting 5 s go by ends the cooldown, so
        // the second pass can probe at once.
        outbound().release("");
        advance(milliseconds(5'000));
    }
}

TEST_F(RoutedProbeTest, RequestsOfOneTurnShareALaunchAndALaterOneWaitsForTheCooldown)
{
    outbound().acquire("node-a");
    // The acquire already asks for a probe, and this request falls in the same turn, so a single
    // call serves both.
    outbound().request("node-a");
    drainMicrotasks();
    ASSERT_EQ(probes(), 1u);
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));

    advance(milliseconds(1'000));
    // This request is not lost: it waits until 5000 ms after the launch. 1000 + 3999 ms is still
    // one short, and the last millisecond sends it.
    outbound().request("node-a");
    drainMicrotasks();
    EXPECT_EQ(probes(), 1u);
    advance(milliseconds(3'999));
    EXPECT_EQ(probes(), 1u);
    advance(milliseconds(1));
    EXPECT_EQ(probes(), 2u);
}

TEST_F(RoutedProbeTest, ARefreshKeepsShowingTheOldAddressWhileProbing)
{
    outbound().acquire("");
    drainMicrotasks();
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));

    // A refresh does not wait for the cooldown: the second probe goes out with no time passed.
    outbound().refresh({""});
    drainMicrotasks();
    ASSERT_EQ(probes(), 2u);
    EXPECT_TRUE(entry("").phase == ProbePhase::Probing);
    EXPECT_EQ(entry("").value->ip, "198.51.100.1");
}

TEST_F(RoutedProbeTest, AStaleAnswerAfterACoreRestartIsDroppedAndProbedOnceMore)
{
    outbound().acquire("");
    drainMicrotasks();
    // The core restarts while the probe is out. The answer below is still stamped with epoch 1, so
    // it says nothing about the current route and is not shown.
    route(2, 1);
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));
    EXPECT_TRUE(entry("").phase == ProbePhase::Probing);
    EXPECT_FALSE(entry("").value);
    EXPECT_EQ(probes(), 1u);

    // The repeat comes 300 ms later and is not held back by the 5 s cooldown.
    advance(milliseconds(300));
    ASSERT_EQ(probes(), 2u);
    // A second stale answer ends the attempt as Failed. Only one repeat is allowed, so 10 s later
    // the count is still 2.
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));
    EXPECT_TRUE(entry("").phase == ProbePhase::Failed);
    advance(milliseconds(10'000));
    EXPECT_EQ(probes(), 2u);
}

TEST_F(RoutedProbeTest, AnAnswerOnTheNewRouteAfterARestartIsShown)
{
    outbound().acquire("");
    drainMicrotasks();
    route(2, 1);
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));
    advance(milliseconds(300));
    // The repeat is answered with core epoch 2, which matches the reported route, so this address
    // is accepted.
    answerProbe(outboundAnswer("198.51.100.2", 2, 1));
    EXPECT_TRUE(entry("").phase == ProbePhase::Fresh);
    EXPECT_EQ(entry("").value->ip, "198.51.100.2");
}

TEST_F(RoutedProbeTest, ARouteVersionTheCoreConfirmsKeepsTheValueWithoutProbing)
{
    outbound().acquire("");
    drainMicrotasks();
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));

    // Same core epoch, new version: the stored value may still be right, so the core is asked to
    // confirm it 1500 ms after the report, before a new probe is spent on it.
    route(1, 2);
    advance(milliseconds(1'499));
    EXPECT_EQ(core.countOf(CoreMethod::RouteCheck), 0u);
    advance(milliseconds(1));
    auto& check = core.waiting(CoreMethod::RouteCheck);
    EXPECT_EQ(check.timeout, milliseconds(25'000));
    // The first index is the route and the second the hit within it. The exit sent is the one
    // stored from the probe's answer, so the core can compare it with the present one.
    EXPECT_EQ(check.arguments["routes"][0][0]["exit"], "node-a");
    check.reply.complete({{"core-epoch", 1}, {"route-version", 2}, {"held", {true}}});
    drainMicrotasks();

    EXPECT_EQ(probes(), 1u);
    EXPECT_TRUE(entry("").phase == ProbePhase::Fresh);
    // Confirmation moves the stamp from version 1 to 2, so the entry counts as measured on the new
    // route although nothing was probed.
    EXPECT_EQ(entry("").stamp->routeVersion, 2);
}

TEST_F(RoutedProbeTest, ARouteTheCoreNoLongerHoldsIsProbedAgainOnceTheCooldownEnds)
{
    outbound().acquire("");
    drainMicrotasks();
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));

    route(1, 2);
    advance(milliseconds(1'500));
    core.waiting(CoreMethod::RouteCheck)
        .reply.complete({{"core-epoch", 1}, {"route-version", 2}, {"held", {false}}});
    drainMicrotasks();
    // The value is dropped as soon as the core denies the route, but the probe waits for the
    // cooldown. 1500 ms have passed since the launch, and 3500 more make up the 5000.
    EXPECT_TRUE(entry("").phase == ProbePhase::Probing);
    EXPECT_FALSE(entry("").value);
    EXPECT_EQ(probes(), 1u);
    advance(milliseconds(3'500));
    EXPECT_EQ(probes(), 2u);
}

TEST_F(RoutedProbeTest, TheNodeNamedInTheChainGetsTheSameAnswer)
{
    outbound().acquire("auto");
    drainMicrotasks();
    // The chain names node-a as the exit behind auto, so the answer holds for that node too and is
    // stored under both keys.
    answerProbe(outboundAnswer("198.51.100.1", 1, 1, {"node-a", "auto"}));
    EXPECT_EQ(entry("node-a").value->ip, "198.51.100.1");
    EXPECT_TRUE(entry("node-a").phase == ProbePhase::Fresh);

    // The entry for node-a is already fresh from the shared answer, so acquiring it needs no
    // probe.
    outbound().acquire("node-a");
    drainMicrotasks();
    EXPECT_EQ(probes(), 1u);
}

TEST_F(RoutedProbeTest, ReleasingAKeyWaitingForItsProbeDropsTheRequestAndTheEntry)
{
    outbound().acquire("node-a");
    outbound().acquire("node-b");
    drainMicrotasks();
    answerProbe(outboundAnswer("198.51.100.1", 1, 1));
    answerProbe(outboundAnswer("198.51.100.2", 1, 1));

    // The new core epoch puts both keys back to Probing, with their probes due only after 300 ms.
    // That gap is where the release happens.
    route(2, 1);
    ASSERT_TRUE(entry("node-a").phase == ProbePhase::Probing);
    outbound().release("node-a");
    drainMicrotasks();
    EXPECT_FALSE(container.read(outboundIpProbeProvider).entries.contains("node-a"));
    advance(milliseconds(300));
    // Two probes from the start plus one for node-b make 3. A fourth would mean that the released
    // key was still in the queue.
    ASSERT_EQ(probes(), 3u);
    EXPECT_EQ(core.calls.back().arguments["proxy-name"], "node-b");
}

TEST_F(RoutedProbeTest, RequestsWaitWhileTheApplicationIsHidden)
{
    container.notifier(appVisibleProvider)->setState(false);
    outbound().acquire("node-a");
    // An acquired key and a refreshed one that nobody holds are both kept while hidden, and both
    // go out when the application is shown.
    outbound().refresh({"node-b"});
    drainMicrotasks();
    EXPECT_EQ(probes(), 0u);

    container.notifier(appVisibleProvider)->setState(true);
    drainMicrotasks();
    EXPECT_EQ(probes(), 2u);
}

TEST_F(RoutedProbeTest, AServiceIsCheckedThroughTheCoresRoutingAndATimeoutFails)
{
    // A set run time means the proxy is on, hence the empty proxy name expected in the call.
    container.notifier(runTimeProvider)->setState(0);
    auto status = container.notifier(serviceStatusProvider);
    status->acquire(models::ServiceTarget::Claude);
    drainMicrotasks();
    auto& call = core.waiting(CoreMethod::ProbeServices);
    EXPECT_EQ(call.arguments, records::Json({{"proxy-name", ""},
                                             {"names", records::Json::array({"claude"})},
                                             {"timeout", 10000}}));
    EXPECT_EQ(call.timeout, milliseconds(65'000));
    // The reply is a list, with the name tying each result to its service. The call itself
    // succeeds here; it is the result inside that reports a timeout.
    call.reply.complete(records::Json::array({{{"name", "claude"},
                                               {"status", "timeout"},
                                               {"region", ""},
                                               {"delay", 0},
                                               {"chains", records::Json::array()},
                                               {"checked-at", 0},
                                               {"core-epoch", 1},
                                               {"route-version", 1},
                                               {"hits", records::Json::array()}}}));
    drainMicrotasks();
    const auto entry =
        container.read(serviceStatusProvider).entryFor(models::ServiceTarget::Claude);
    // The phase is Failed, yet the value is kept, so a reader can tell a timeout from other
    // failures.
    EXPECT_TRUE(entry.phase == ProbePhase::Failed);
    EXPECT_EQ(entry.value->status, models::ServiceProbeStatus::Timeout);
}

} // namespace
} // namespace providers
