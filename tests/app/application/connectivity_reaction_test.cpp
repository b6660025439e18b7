/*
 * Feeds connectivity updates to a ConnectivityReaction and checks which of them count as a network
 * change. The three callbacks only count their calls, and a virtual clock stands in for real time,
 * so the debounce can be tested to the millisecond.
 */
#include "app/application/connectivity_reaction.h"

#include "app/common/debouncer.h"

#include "reactive/timer_service.h"

#include <gtest/gtest.h>

namespace application {
namespace {

using namespace std::chrono_literals;
using plugins::ConnectivityResult;

class ConnectivityReactionTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    common::Debouncer debouncer{timers};
    int localIpReads = 0;
    int routeEpochs = 0;
    int reports = 0;
    ConnectivityReaction reaction{
        {debouncer, [this] { ++localIpReads; }, [this] { ++routeEpochs; }, [this] { ++reports; }}};
};

TEST_F(ConnectivityReactionTest, TheApplicationsOwnVpnLinkIsNoNetworkChange)
{
    reaction.handle({ConnectivityResult::Wifi, ConnectivityResult::Vpn});
    timers.advance(1s);
    EXPECT_EQ(reports, 0) << "a VPN link appearing is the application's own TUN";
    reaction.handle({ConnectivityResult::Wifi});
    timers.advance(1s);
    EXPECT_EQ(reports, 0);
    // Both updates still read the local IP again.
    EXPECT_EQ(localIpReads, 2);
}

TEST_F(ConnectivityReactionTest, ANetworkSwitchIsReportedOncePerBurst)
{
    reaction.handle({ConnectivityResult::Wifi});
    timers.advance(100ms);
    reaction.handle({ConnectivityResult::Ethernet});
    // The second update restarts the wait: 1 ms short of its quiet period, more than a full one
    // has passed since the first.
    timers.advance(ConnectivityReaction::kNetworkChangeQuiet - 1ms);
    EXPECT_EQ(reports, 0);
    timers.advance(1ms);
    EXPECT_EQ(reports, 1);
    // Route epochs are not debounced: one for each update.
    EXPECT_EQ(routeEpochs, 2);
}

} // namespace
} // namespace application
