/*
 * Checks how lists of interfaces turn into connectivity kinds and how a Connectivity object tells
 * its listeners about changes. The object reads the links through a lambda over a local vector, so
 * a test changes the network by editing that vector. Virtual timers stand still until advance() is
 * called, and advance(0ms) runs what is already due. One test offers no system watch and so gets
 * polling; another drives FakeLinkWatches and expects no pending timer between changes.
 */
#include "app/plugins/connectivity/connectivity.h"

#include <gtest/gtest.h>

#include <vector>

namespace plugins {
namespace {

using namespace std::chrono_literals;
using Kind = ConnectivityResult;

// The system's change notification as a test drives it: open while anyone listens.
struct FakeLinkWatches {
    // Counts itself in and out, so open shows whether the code under test has let go of its watch.
    struct Watch final : LinkChangeWatch {
        explicit Watch(FakeLinkWatches& owner) : owner(owner) { ++owner.open; }
        ~Watch() override { --owner.open; }
        FakeLinkWatches& owner;
    };

    LinkChangeOpener opener()
    {
        // The opener keeps a pointer to this object, which must therefore outlive the Connectivity
        // it is given to.
        return [this](std::function<void()> changed) -> std::unique_ptr<LinkChangeWatch> {
            ++opened;
            this->changed = std::move(changed);
            return std::make_unique<Watch>(*this);
        };
    }

    int open = 0;
    // Never goes down, so it tells a reopened watch from one that stayed open.
    int opened = 0;
    std::function<void()> changed;
};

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

TEST(ConnectivityPolling, WithoutTheSystemsWordListenersHearChangesWithinTwoSeconds)
{
    reactive::VirtualTimerService timers;
    std::vector<NetworkLink> links{{"eth0", QNetworkInterface::Ethernet}};
    Connectivity connectivity(
        timers, [&] { return links; },
        [](std::function<void()>) -> std::unique_ptr<LinkChangeWatch> { return nullptr; });
    std::vector<ConnectivityResults> heard;
    ConnectivitySubscription subscription = connectivity.onConnectivityChanged(
        [&](const ConnectivityResults& r) { heard.push_back(r); });

    timers.advance(0ms);
    ASSERT_EQ(heard, std::vector<ConnectivityResults>({{Kind::Ethernet}}));
    // Two polling periods pass without a repeat, because the kinds did not change.
    timers.advance(4s);
    EXPECT_EQ(heard.size(), 1u);

    links.push_back({"wlan0", QNetworkInterface::Wifi});
    timers.advance(1999ms);
    EXPECT_EQ(heard.size(), 1u);
    timers.advance(1ms);
    // Wifi comes first although the wired link leads the vector: the order is that of the kinds,
    // not of the links.
    EXPECT_EQ(heard.back(), (ConnectivityResults{Kind::Wifi, Kind::Ethernet}));

    subscription.cancel();
    EXPECT_EQ(timers.pendingCount(), 0u);
}

TEST(ConnectivityWatching, ListenersHearChangesTheSystemReportsAndNothingRunsBetween)
{
    reactive::VirtualTimerService timers;
    FakeLinkWatches watches;
    std::vector<NetworkLink> links{{"eth0", QNetworkInterface::Ethernet}};
    Connectivity connectivity(
        timers, [&] { return links; }, watches.opener());
    EXPECT_EQ(watches.open, 0);
    std::vector<ConnectivityResults> heard;
    ConnectivitySubscription subscription = connectivity.onConnectivityChanged(
        [&](const ConnectivityResults& r) { heard.push_back(r); });

    timers.advance(0ms);
    ASSERT_EQ(heard, std::vector<ConnectivityResults>({{Kind::Ethernet}}));
    EXPECT_EQ(watches.open, 1);
    EXPECT_EQ(timers.pendingCount(), 0u);

    // A change of addresses that leaves the kinds as they were tells no one.
    watches.changed();
    timers.advance(0ms);
    EXPECT_EQ(heard.size(), 1u);

    links = {{"wlan0", QNetworkInterface::Wifi}};
    watches.changed();
    watches.changed();
    timers.advance(0ms);
    // Two notices before the timers run lead to one report, not two.
    EXPECT_EQ(heard, std::vector<ConnectivityResults>({{Kind::Ethernet}, {Kind::Wifi}}));
    EXPECT_EQ(timers.pendingCount(), 0u);

    subscription.cancel();
    EXPECT_EQ(watches.open, 0);
    ConnectivitySubscription again = connectivity.onConnectivityChanged([](const auto&) {});
    timers.advance(0ms);
    EXPECT_EQ(watches.open, 1);
    // Listening again after the last listener left opens a second watch, so the count of openings
    // reaches 2 while one is open.
    EXPECT_EQ(watches.opened, 2);
}

} // namespace
} // namespace plugins
