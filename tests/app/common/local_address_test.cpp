#include "app/common/local_address.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using Family = InterfaceAddress::Family;

class LocalAddress : public ::testing::Test {
protected:
    void givenInterfaces(std::vector<NetworkInterfaceInfo> interfaces)
    {
        m_lister = [interfaces](IncludeLoopback) { return interfaces; };
    }
    [[nodiscard]] std::string localIpAddress() const { return common::localIpAddress(m_lister); }

private:
    InterfaceLister m_lister;
};

TEST_F(LocalAddress, PrefersWirelessAndWiredInterfacesAndIPv4)
{
    givenInterfaces({
        {"docker0", {{"172.17.0.1", Family::IPv4}}},
        {"eth0", {{"fe80::1", Family::IPv6}, {"192.168.1.20", Family::IPv4}}},
        {"Wi-Fi", {{"fe80::2", Family::IPv6}}},
    });
    // Both eth0 and Wi-Fi are preferred names; eth0 wins because it has an IPv4 address,
    // which it lists after its IPv6 one.
    EXPECT_EQ(localIpAddress(), "192.168.1.20");
}

TEST_F(LocalAddress, KeepsListedOrderAmongEqualInterfaces)
{
    givenInterfaces({
        {"tun0", {}},
        {"enp3s0", {{"10.0.0.5", Family::IPv4}}},
        {"enp4s0", {{"10.0.0.6", Family::IPv4}}},
    });
    EXPECT_EQ(localIpAddress(), "10.0.0.5");
}

TEST_F(LocalAddress, AnswersAnIPv6OnlyInterfaceOrNothing)
{
    givenInterfaces({{"enp3s0", {{"2001:db8::5", Family::IPv6}}}});
    EXPECT_EQ(localIpAddress(), "2001:db8::5");
    givenInterfaces({{"enp3s0", {}}});
    EXPECT_EQ(localIpAddress(), "");
}

TEST_F(LocalAddress, SystemListerLeavesLoopbackOutUnlessAsked)
{
    const auto withLoopback = listNetworkInterfaces(IncludeLoopback::Yes);
    const auto without = listNetworkInterfaces();
    EXPECT_EQ(without.size() + 1, withLoopback.size());
}

} // namespace
} // namespace common
