#include "app/models/quelt_config/profile_overrides.h"
#include "app/models/record/damage_log.h"
#include "app/models/record/record_errors.h"
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using models::DnsOverrideKey;
using models::NtpOverrideKey;
using models::ProfileOverrides;
using models::SnifferOverrideKey;
using models::TunOverrideKey;
using records::Json;

// A profile's overrides as the settings pages store them, written the way users paste them:
// anchors, merge keys, flow maps, emoji names and "rule-set:" policy keys.
const char* const kStoredOverrides = R"(
servers: &servers
  - https://dns.example/dns-query#🇯🇵 Japan 01&h3=true
  - tls://192.0.2.1#PROXY%20A&disable-ipv6=true
  - ts://exit-node/dns
dns:
  enable: true
  enhanced-mode: fake-ip
  fake-ip-filter-mode: rule
  fake-ip-filter: ['RULE-SET,cn,fake-ip', 'RULE-SET , private ,real-ip', 'MATCH,fake-ip']
  nameserver: *servers
  nameserver-policy:
    "rule-set:cn,private": "223.5.5.5, tls://1.12.12.12#DIRECT"
    "rule-set:my:set": "https://doh.example/dns-query#🐟%20Fallback"
    "+.corp.example": 10.0.0.53
  proxy-server-nameserver-policy: {"RULE-SET:ads": "a#P1, b#P2"}
dns-override-keys: [enable, enhanced-mode, fake-ip-filter, fake-ip-filter-mode,
                    nameserver, nameserver-policy, proxy-server-nameserver-policy, bogus]
ntp: {enable: true, server: ntp.example, dialer-proxy: "🚀 节点选择"}
ntp-override-keys: [enable, dialer-proxy, enable]
sniffer:
  enable: true
  force-domain: ['rule-set:streaming', '+.v2ex.com']
  skip-domain: ['rule-set:apple,icloud:extra']
  sniff:
    TLS: {ports: [443, '8443']}
    QUIC: {ports: [443], override-destination: false}
sniffer-override-keys: [enable, force-domain, sniff.TLS]
tun:
  <<: {mtu: 1400, strict-route: true}
  route-exclude-address: [192.168.0.0/16]
tun-override-keys: [mtu, strict-route, gso]
proxy-providers:
  "✈ Airport":
    health-check: {interval: 300}
    filter: "(?i)港|HK"
)";

ProfileOverrides stored()
{
    Json json = records::readYaml(kStoredOverrides);
    json.erase("servers");
    return ProfileOverrides::fromJson(json);
}

class WarningCapture {
public:
    WarningCapture()
    {
        records::setLogSink([this](records::LogSeverity, std::string_view message) {
            m_messages.emplace_back(message);
        });
    }
    ~WarningCapture() { records::setLogSink({}); }
    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

TEST(ProfileOverrides, ReadsAStoredProfileSection)
{
    const ProfileOverrides overrides = stored();
    EXPECT_EQ(overrides.dnsOverrideKeys.size(), 7u);
    EXPECT_EQ(overrides.ntpOverrideKeys, (models::OverrideKeySet<NtpOverrideKey>{
                                             NtpOverrideKey::Enable, NtpOverrideKey::DialerProxy}));
    EXPECT_EQ(overrides.tun.mtu, 1400);
    EXPECT_TRUE(overrides.tun.strictRoute);
    EXPECT_EQ(overrides.sniffer.sniff.at("TLS").ports, (std::vector<std::string>{"443", "8443"}));
    EXPECT_EQ(overrides.proxyProviders.at("✈ Airport").healthCheck.interval, 300);
    EXPECT_TRUE(overrides.dnsEnabled());
    EXPECT_TRUE(overrides.ntpEnabled());
    EXPECT_TRUE(overrides.snifferEnabled());
    EXPECT_EQ(overrides.ntpDialerProxy(), "🚀 节点选择");
    EXPECT_EQ(models::overridesSummary(overrides), (models::OverridesSummary{true, true, true, 3}));
}

TEST(ProfileOverrides, EmptyMapReadsAsTheDefaultsAndWritesEveryKey)
{
    const ProfileOverrides overrides = ProfileOverrides::fromJson(Json::object());
    EXPECT_EQ(overrides, ProfileOverrides{});
    const Json json = overrides.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "dns", "dns-override-keys", "ntp", "ntp-override-keys", "sniffer",
                        "sniffer-override-keys", "tun", "tun-override-keys", "proxy-providers"}));
    EXPECT_EQ(json["dns"], models::Dns{}.toJson());
    EXPECT_EQ(json["tun-override-keys"], Json::array());
    EXPECT_EQ(json["proxy-providers"], Json::object());
}

// Overrides with keys, sections and providers drawn from a fixed seed.
ProfileOverrides generated(std::mt19937& random)
{
    const auto pick = [&random](int high) {
        return std::uniform_int_distribution(0, high)(random);
    };
    ProfileOverrides overrides;
    for (const auto key : models::allOverrideKeys<DnsOverrideKey>())
        if (pick(3) == 0)
            overrides.dnsOverrideKeys.insert(key);
    for (const auto key : models::allOverrideKeys<TunOverrideKey>())
        if (pick(3) == 0)
            overrides.tunOverrideKeys.insert(key);
    for (const auto key : models::allOverrideKeys<SnifferOverrideKey>())
        if (pick(3) == 0)
            overrides.snifferOverrideKeys.insert(key);
    for (const auto key : models::allOverrideKeys<NtpOverrideKey>())
        if (pick(3) == 0)
            overrides.ntpOverrideKeys.insert(key);
    overrides.dns.enable = pick(1) == 1;
    overrides.dns.nameserverPolicy.set("rule-set:cn", "223.5.5.5;tls://1.1.1.1#🇸🇬 SG");
    overrides.dns.fakeIpTtl = pick(600);
    overrides.ntp.port = pick(65535);
    overrides.ntp.dialerProxy = pick(1) ? "🚀 Proxy" : "";
    overrides.sniffer.skipDstAddress = {"rule-set:private"};
    overrides.sniffer.sniff.set(pick(1) ? "HTTP" : "tls", models::SnifferConfig{{"80"}, true});
    overrides.tun.mtu = pick(70000);
    overrides.tun.excludeUid = {pick(2000)};
    models::ProxyProviderOptions options;
    options.override.udp = pick(1) == 1;
    if (pick(1))
        overrides.proxyProviders.set("provider " + std::to_string(pick(9)), options);
    return overrides;
}

TEST(ProfileOverrides, RoundTripsThroughItsJsonText)
{
    std::mt19937 random(11);
    for (int i = 0; i < 100; ++i) {
        const ProfileOverrides overrides = generated(random);
        SCOPED_TRACE(overrides.toString());
        EXPECT_EQ(ProfileOverrides::fromJson(Json::parse(overrides.toJson().dump())), overrides);
    }
}

TEST(ProfileOverrides, KeySetsAndProvidersCompareWhateverTheirOrder)
{
    ProfileOverrides a;
    a.tunOverrideKeys = {TunOverrideKey::Mtu, TunOverrideKey::Gso};
    a.proxyProviders.set("x", {});
    a.proxyProviders.set("y", {});
    ProfileOverrides b;
    b.tunOverrideKeys = {TunOverrideKey::Gso, TunOverrideKey::Mtu};
    b.proxyProviders.set("y", {});
    b.proxyProviders.set("x", {});
    EXPECT_EQ(a, b);
    b.tunOverrideKeys.erase(TunOverrideKey::Gso);
    EXPECT_NE(a, b);
}

TEST(ProfileOverrides, DropsDamagedValuesOfASectionAndKeepsTheRest)
{
    const WarningCapture warnings;
    const auto overrides = ProfileOverrides::fromJson(
        Json::parse(R"({"dns":{"enable":true,"ipv6-timeout":"soon","nameserver":["a",5]},)"
                    R"("tun":{"mtu":1400,"gso":"yes"}})"));
    EXPECT_TRUE(overrides.dns.enable);
    EXPECT_EQ(overrides.dns.ipv6Timeout, 100);
    EXPECT_EQ(overrides.dns.nameserver, (std::vector<std::string>{"a"}));
    EXPECT_EQ(overrides.tun.mtu, 1400);
    ASSERT_EQ(warnings.messages().size(), 2u);
    EXPECT_TRUE(warnings.messages()[0].starts_with(
        "Discarded damaged dns config values ipv6-timeout, nameserver[1]: "));
    EXPECT_TRUE(warnings.messages()[1].starts_with("Discarded damaged tun override values gso: "));
}

TEST(ProfileOverrides, RefusesSectionsThatAreNotMaps)
{
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"dns list", R"({"dns":[]})", "dns: expected an object but got a list"},
        {"key set text", R"({"ntp-override-keys":"enable"})",
         "ntp-override-keys: expected a list but got a text"},
        {"provider text", R"({"proxy-providers":{"p":"x"}})",
         "proxy-providers.p: expected an object but got a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)ProfileOverrides::fromJson(Json::parse(c.json));
            ADD_FAILURE() << "accepted";
        } catch (const records::JsonTypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ProfileOverrides, FlagsFollowTheOverriddenKeys)
{
    ProfileOverrides overrides;
    EXPECT_TRUE(overrides.dnsEnabled());
    overrides.dnsOverrideKeys.insert(DnsOverrideKey::Enable);
    EXPECT_FALSE(overrides.dnsEnabled());

    overrides.ntpOverrideKeys = {NtpOverrideKey::Enable, NtpOverrideKey::DialerProxy};
    overrides.ntp.enable = true;
    EXPECT_TRUE(overrides.ntpEnabled());
    EXPECT_EQ(overrides.ntpDialerProxy(), std::nullopt);
    EXPECT_EQ(models::ntpOverridesMap(overrides.ntp, overrides.ntpOverrideKeys),
              (Json{{"enable", true}}));
    overrides.sniffer.enable = true;
    EXPECT_FALSE(overrides.snifferEnabled());
    EXPECT_EQ(models::overridesSummary(std::nullopt),
              (models::OverridesSummary{true, false, false, 0}));
}

TEST(ProfileOverrides, CollectsTheRuleSetsItNeeds)
{
    EXPECT_EQ(stored().referencedRuleSets().values(),
              (std::vector<std::string>{"cn", "private", "my:set", "ads", "streaming"}));
}

TEST(ProfileOverrides, CollectsTheProxiesItDialsThrough)
{
    EXPECT_EQ(stored().referencedProxyNames().values(),
              (std::vector<std::string>{"🇯🇵 Japan 01", "PROXY A", "exit-node", "DIRECT",
                                        "🐟 Fallback", "P1", "P2"}));
}

TEST(ProfileOverrides, RenamesRuleSetsEverywhere)
{
    std::vector<std::string> warnings;
    const auto renamed = stored().renameRuleSets(
        {{"cn", "china"}, {"streaming", "media"}, {"apple", "🍎"}, {"ads", "ad-block"}}, warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(renamed.dns.fakeIpFilter[0], "RULE-SET,china,fake-ip");
    EXPECT_TRUE(renamed.dns.nameserverPolicy.contains("rule-set:china,private"));
    EXPECT_TRUE(renamed.dns.proxyServerNameserverPolicy.contains("RULE-SET:ad-block"));
    EXPECT_EQ(renamed.sniffer.forceDomain[0], "rule-set:media");
    EXPECT_EQ(renamed.sniffer.skipDomain[0], "rule-set:🍎,icloud:extra");
    EXPECT_EQ(renamed.referencedRuleSets().values(),
              (std::vector<std::string>{"china", "private", "my:set", "ad-block", "media"}));
}

TEST(ProfileOverrides, RenamesProxiesInServersAndTheNtpDialer)
{
    std::vector<std::string> warnings;
    const auto renamed =
        stored().renameProxies({{"PROXY A", "B,C"}, {"🚀 节点选择", "🚀 Select"}}, warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(renamed.dns.nameserver[1], "tls://192.0.2.1#B%2CC&disable-ipv6=true");
    EXPECT_EQ(renamed.ntp.dialerProxy, "🚀 Select");
    // Untouched policy values keep their spacing.
    EXPECT_EQ(renamed.dns.proxyServerNameserverPolicy.at("RULE-SET:ads"), "a#P1, b#P2");
    EXPECT_TRUE(renamed.referencedProxyNames().contains("B,C"));
}

TEST(ProfileOverrides, FindsTheCandidatesStillInUse)
{
    const models::ProfileNameUses uses{{"Auto", "🇭🇰 HK"}, {"Relay"}, {"Final"}};
    EXPECT_EQ(models::namesInUse({"Unused", "Relay", "🐟 Fallback", "🚀 节点选择", "Final", "Auto"},
                                 uses, stored()),
              (std::vector<std::string>{"Relay", "🐟 Fallback", "🚀 节点选择", "Final", "Auto"}));
}

TEST(ProfileOverrides, ChangedDropsRenamesThatKeepTheName)
{
    EXPECT_EQ(models::changed({{"a", "a"}, {"b", "c"}}), (models::RenameMap{{"b", "c"}}));
}

} // namespace
