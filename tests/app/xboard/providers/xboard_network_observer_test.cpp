#include "app/xboard/providers/xboard_network_observer.h"

#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using plugins::ConnectivityResult;
using Kinds = plugins::ConnectivityResults;

class NetworkObserverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller.setApiCandidates({{"https://api.one", BootstrapRegion::Cn}});
    }

    void network(Kinds kinds)
    {
        observer.onConnectivity(reactive::AsyncValue<Kinds>::withData(std::move(kinds)));
    }
    [[nodiscard]] long long resets() const { return controller.raceEpoch() - epochAtStart; }

    reactive::VirtualTimerService timers;
    int races = 0;
    EndpointRaceController controller{[this](std::string) -> QCoro::Task<bool> {
                                          ++races;
                                          co_return false;
                                      },
                                      {},
                                      timers};
    std::vector<std::pair<std::optional<bool>, bool>> vpnChanges;
    XboardNetworkObserver observer{controller, timers,
                                   [this](std::optional<bool> previous, bool next) {
                                       vpnChanges.emplace_back(previous, next);
                                   }};
    long long epochAtStart = controller.raceEpoch();
};

TEST_F(NetworkObserverTest, ANewNetworkResetsOnceAndRacesAfterTheBurst)
{
    network({ConnectivityResult::Wifi});
    network({ConnectivityResult::Ethernet, ConnectivityResult::Vpn});
    EXPECT_EQ(resets(), 2);
    timers.advance(299ms);
    EXPECT_EQ(races, 0);
    timers.advance(1ms);
    EXPECT_EQ(races, 1) << "two events within 300 ms race once";

    network({ConnectivityResult::Vpn});
    network({ConnectivityResult::Vpn, ConnectivityResult::Ethernet});
    timers.advance(1s);
    EXPECT_EQ(resets(), 2) << "a VPN link alone, or the same network again, changes nothing";
    EXPECT_EQ(races, 1);
}

TEST_F(NetworkObserverTest, GoingOfflineResetsWithoutRacingAndComingBackRaces)
{
    network({ConnectivityResult::Wifi});
    network({ConnectivityResult::None});
    timers.advance(1s);
    EXPECT_EQ(resets(), 2);
    EXPECT_EQ(races, 0) << "the pending race was cancelled";
    network({ConnectivityResult::Wifi});
    timers.advance(300ms);
    EXPECT_EQ(resets(), 3);
    EXPECT_EQ(races, 1);
}

TEST_F(NetworkObserverTest, StartingTheCoreResetsWithTheVpnAndRaces)
{
    observer.onEffectiveVpn(false);
    timers.advance(1s);
    EXPECT_EQ(resets(), 0);
    EXPECT_EQ(races, 0);
    observer.onEffectiveVpn(true);
    timers.advance(300ms);
    EXPECT_TRUE(controller.vpnActive());
    EXPECT_EQ(resets(), 1);
    EXPECT_EQ(races, 1);
    EXPECT_EQ(vpnChanges, (std::vector<std::pair<std::optional<bool>, bool>>{{std::nullopt, false},
                                                                             {false, true}}));
}

} // namespace
} // namespace xbpanel
