#include "app/plugins/connectivity/connectivity.h"

#include <gtest/gtest.h>

#include <vector>

namespace plugins {
namespace {

using namespace std::chrono_literals;
using Kind = ConnectivityResult;

TEST(ConnectivityLinks, KindsFollowTheInterfaceTypesAndTunnelNames)
{
    struct Case {
        const char* name;
        std::vector<NetworkLink> links;
        ConnectivityResults expected;
    };
    const Case cases[] = {
        {"no link", {}, {Kind::None}},
        {"wired", {{"eth0", QNetworkInterface::Ethernet}}, {Kind::Ethernet}},
        {"wireless", {{"wlan0", QNetworkInterface::Wifi}}, {Kind::Wifi}},
        {"tunnel reported as unknown", {{"tun0", QNetworkInterface::Unknown}}, {Kind::Vpn}},
        {"point to point", {{"ppp0", QNetworkInterface::Ppp}}, {Kind::Vpn}},
        {"bluetooth tethering", {{"bnep0", QNetworkInterface::Ethernet}}, {Kind::Bluetooth}},
        {"cellular", {{"wwan0", QNetworkInterface::Ieee80216}}, {Kind::Mobile}},
        {"two wired and a wireless, each kind once in order",
         {{"wlan0", QNetworkInterface::Wifi},
          {"eth0", QNetworkInterface::Ethernet},
          {"eth1", QNetworkInterface::Ethernet}},
         {Kind::Wifi, Kind::Ethernet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classifyLinks(c.links), c.expected);
    }
}

TEST(ConnectivityPolling, ANewListenerHearsTheKindsOnceAndThenOnlyChangesEveryTwoSeconds)
{
    reactive::VirtualTimerService timers;
    std::vector<NetworkLink> links{{"eth0", QNetworkInterface::Ethernet}};
    Connectivity connectivity(timers, [&] { return links; });
    std::vector<ConnectivityResults> heard;
    ConnectivitySubscription subscription = connectivity.onConnectivityChanged(
        [&](const ConnectivityResults& r) { heard.push_back(r); });

    timers.advance(0ms);
    ASSERT_EQ(heard, std::vector<ConnectivityResults>({{Kind::Ethernet}}));
    timers.advance(4s);
    EXPECT_EQ(heard.size(), 1u);

    links.push_back({"wlan0", QNetworkInterface::Wifi});
    timers.advance(1999ms);
    EXPECT_EQ(heard.size(), 1u);
    timers.advance(1ms);
    EXPECT_EQ(heard.back(), (ConnectivityResults{Kind::Wifi, Kind::Ethernet}));

    subscription.cancel();
    EXPECT_EQ(timers.pendingCount(), 0u);
}

} // namespace
} // namespace plugins
