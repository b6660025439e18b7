#include "app/models/quelt_config/profile_tun.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using records::Json;
using enum TunOverrideKey;

TEST(ProfileTun, ReadsAnEmptyObjectAsTheDefaults)
{
    const ProfileTun tun = ProfileTun::fromJson(Json::object());
    EXPECT_EQ(tun, ProfileTun{});
    EXPECT_EQ(tun.mtu, 9000);
    EXPECT_EQ(tun.congestionController, "cubic");
    EXPECT_EQ(tun.udpTimeout, 300);
    EXPECT_EQ(tun.dnsHijack, std::vector<std::string>{"any:53"});
    EXPECT_EQ(ProfileTun{}.toJson().dump(),
              R"({"mtu":9000,"congestion-controller":"cubic","strict-route":false,)"
              R"("route-address":[],"route-exclude-address":[],"dns-hijack":["any:53"],)"
              R"("udp-timeout":300,"disable-icmp-forwarding":false,"gso":false,)"
              R"("include-interface":[],"exclude-interface":[],"include-uid":[],)"
              R"("exclude-uid":[],"exclude-src-port":[],"exclude-dst-port":[]})");
}

TEST(ProfileTun, ReadsValuesAsWritten)
{
    const ProfileTun tun = ProfileTun::fromJson(Json::parse(
        R"({"mtu":0,"congestion-controller":"","dns-hijack":[],"include-uid":[1000.7],"udp-timeout":null})"));
    EXPECT_EQ(tun.mtu, 0);
    EXPECT_EQ(tun.congestionController, "");
    EXPECT_TRUE(tun.dnsHijack.empty());
    EXPECT_EQ(tun.includeUid, std::vector<std::int64_t>{1000});
    EXPECT_EQ(tun.udpTimeout, 300);
    const char* wrong[] = {R"({"exclude-src-port":["80"]})", R"({"mtu":"1500"})",
                           R"({"route-address":"10.0.0.0/8"})", R"({"gso":1})"};
    for (const char* json : wrong) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)ProfileTun::fromJson(Json::parse(json)), records::JsonTypeError);
    }
}

TEST(ProfileTun, OverridesOnlySelectedNonEmptyValues)
{
    const ProfileTun defaults;
    EXPECT_EQ(defaults.toOverrideMap({RouteAddress, Mtu}).dump(), R"({"mtu":9000})");
    OverrideKeySet<TunOverrideKey> all;
    for (const TunOverrideKey key : allOverrideKeys<TunOverrideKey>())
        all.insert(key);
    EXPECT_EQ(
        defaults.toOverrideMap(all).dump(),
        R"({"mtu":9000,"congestion-controller":"cubic","strict-route":false,)"
        R"("dns-hijack":["any:53"],"udp-timeout":300,"disable-icmp-forwarding":false,"gso":false})");
    ProfileTun tun;
    tun.routeExcludeAddress = {"192.168.0.0/16"};
    tun.excludeDstPort = {53};
    EXPECT_EQ(tun.toOverrideMap({ExcludeDstPort, RouteExcludeAddress}).dump(),
              R"({"route-exclude-address":["192.168.0.0/16"],"exclude-dst-port":[53]})");
}

TEST(ProfileTun, ReadsAStoredKeyListSkippingUnknownNames)
{
    EXPECT_EQ(
        readOverrideKeys<TunOverrideKey>(Json::parse(R"(["mtu","MTU","gso","mtu"])")).values(),
        (std::vector{Mtu, Gso}));
}

} // namespace
} // namespace models
