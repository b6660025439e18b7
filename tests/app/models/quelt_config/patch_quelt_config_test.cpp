#include "app/models/quelt_config/overlay_holder_rules.h"
#include "app/models/quelt_config/overlay_migrations.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/record/damage_log.h"
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

#include <regex>

namespace models {
namespace {

using records::Json;

std::string readFailure(const char* json)
{
    try {
        (void)PatchQueltConfig::fromJson(Json::parse(json));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

// Captures damage reports for the life of the fixture.
class ReportedWarnings {
public:
    ReportedWarnings()
    {
        records::setLogSink([this](records::LogSeverity, std::string_view message) {
            m_messages.emplace_back(message);
        });
    }
    ~ReportedWarnings() { records::setLogSink({}); }
    [[nodiscard]] const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

TEST(PatchQueltConfig, ReadsAnEmptyObjectAsTheDefaults)
{
    const PatchQueltConfig config = PatchQueltConfig::fromJson(Json::object());
    EXPECT_EQ(config, PatchQueltConfig{});
    EXPECT_EQ(config.mixedPort, 27890);
    EXPECT_EQ(config.mode, Mode::Rule);
    EXPECT_EQ(config.logLevel, LogLevel::Error);
    EXPECT_EQ(config.keepAliveInterval, 30);
    EXPECT_EQ(config.keepAliveIdle, 15);
    EXPECT_TRUE(config.unifiedDelay && config.tcpConcurrent);
    EXPECT_EQ(config.testUrl, "https://www.gstatic.com/generate_204");
    EXPECT_EQ(config.geodataLoader, GeodataLoader::Memconservative);
    EXPECT_EQ(config.externalController, ExternalControllerStatus::Close);
    EXPECT_TRUE(config.secret.empty());
    EXPECT_TRUE(config.generalOverrideKeys.empty());
    EXPECT_EQ(config.tun.stack, TunStack::Mips);
    EXPECT_EQ(config.tun.device, "Ombrel");
}

TEST(PatchQueltConfig, WritesAllKeysInDeclarationOrder)
{
    const Json json = PatchQueltConfig{}.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    ASSERT_EQ(keys.size(), 34u);
    EXPECT_EQ(keys[0], "mixed-port");
    EXPECT_EQ(keys[18], "tun");
    EXPECT_EQ(keys[23], "geox-url");
    EXPECT_EQ(keys[33], "mitm");
    EXPECT_EQ(json["external-controller"], "");
    EXPECT_EQ(json["global-ua"], nullptr);
    EXPECT_EQ(json["dns-override-keys"], Json::array());
    std::vector<std::string> geoKeys;
    for (const auto& [key, value] : json["geox-url"].items())
        geoKeys.push_back(key);
    EXPECT_EQ(geoKeys, (std::vector<std::string>{"mmdb", "asn", "geoip", "geosite"}));
    EXPECT_EQ(json["tun"].dump(),
              R"({"enable":false,"device":"Ombrel","stack":"mips","route-address":[],"mtu":9000,)"
              R"("congestion-controller":"cubic","route-exclude-address":[]})");
}

TEST(PatchQueltConfig, ReadsOrRejectsEachKindOfValue)
{
    struct Case {
        const char* name;
        const char* json;
        const char* failure;
    };
    const Case cases[] = {
        {"unknown mode", R"({"mode":"fast"})",
         "`fast` is not one of the supported values: rule, global, direct"},
        {"unknown log level", R"({"log-level":"verbose"})",
         "`verbose` is not one of the supported values: debug, info, warning, error, silent"},
        {"unknown controller", R"({"external-controller":"0.0.0.0:9090"})",
         "`0.0.0.0:9090` is not one of the supported values: , 127.0.0.1:9090"},
        {"unknown geo resource", R"({"geox-url":{"geoip":"a","country":"b"}})",
         "Invalid geo resource"},
        {"geo location not text", R"({"geox-url":{"geoip":1}})",
         "geox-url.geoip: expected a text but got an integer"},
        {"section not a map", R"({"dns":["1.1.1.1"]})", "dns: expected an object but got a list"},
        {"key set not a list", R"({"tun-override-keys":"mtu"})",
         "tun-override-keys: expected a list but got a text"},
        {"host not text", R"({"hosts":{"router.lan":1}})",
         "hosts.router.lan: expected a text but got an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readFailure(c.json), c.failure);
    }

    const PatchQueltConfig config = PatchQueltConfig::fromJson(Json::parse(R"({
        "find-process-mode": "strict", "interface-name-mode": "auto", "mixed-port": 7890.9,
        "geox-url": {"geo-ip": "https://mirror.example/geoip.dat", "geo-site": "g"},
        "tun-override-keys": ["mtu", "MTU", "gso"], "global-ua": "clash.meta"})"));
    EXPECT_EQ(config.findProcessMode, FindProcessMode::Off);
    EXPECT_EQ(config.interfaceNameMode, InterfaceNameMode::Clear);
    EXPECT_EQ(config.mixedPort, 7890);
    EXPECT_EQ(config.tunOverrideKeys.values(),
              (std::vector{TunOverrideKey::Mtu, TunOverrideKey::Gso}));
    EXPECT_EQ(config.toJson()["geox-url"].dump(),
              R"({"geoip":"https://mirror.example/geoip.dat","geosite":"g"})");
    EXPECT_EQ(config.globalUa, "clash.meta");
}

TEST(PatchQueltConfig, NormalisesTheTunMtuButNotTheOverride)
{
    struct Case {
        Json mtu;
        std::int64_t expected;
    };
    const Case cases[] = {{0, 9000},      {-5, 9000},     {500, 1280},
                          {1400.7, 1400}, {70000, 65535}, {nullptr, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mtu.dump());
        const Json json = {{"tun", {{"mtu", c.mtu}}}, {"tun-override", {{"mtu", c.mtu}}}};
        const PatchQueltConfig config = PatchQueltConfig::fromJson(json);
        EXPECT_EQ(config.tun.mtu, c.expected);
        if (c.mtu.is_number_integer()) {
            EXPECT_EQ(config.tunOverride.mtu, c.mtu.get<std::int64_t>());
        }
    }
    EXPECT_EQ(Tun::fromJson(Json::parse(R"({"congestion-controller":""})")).congestionController,
              "cubic");
}

TEST(PatchQueltConfig, DropsDamagedSectionValuesAndKeepsTheRest)
{
    const ReportedWarnings warnings;
    const PatchQueltConfig config = PatchQueltConfig::fromJson(Json::parse(R"({
        "mixed-port": 7890,
        "dns": {"enable": true, "enhanced-mode": "fakeip", "nameserver": ["tls://1.1.1.1", 2]},
        "tun": {"enable": true, "stack": "lwip"},
        "tun-override": {"mtu": "big", "gso": true}})"));
    EXPECT_EQ(config.mixedPort, 7890);
    EXPECT_TRUE(config.dns.enable);
    EXPECT_EQ(config.dns.enhancedMode, DnsMode::RedirHost);
    EXPECT_EQ(config.dns.nameserver, std::vector<std::string>{"tls://1.1.1.1"});
    EXPECT_TRUE(config.tun.enable);
    EXPECT_EQ(config.tun.stack, TunStack::Mips);
    EXPECT_TRUE(config.tunOverride.gso);
    EXPECT_EQ(config.tunOverride.mtu, 9000);
    ASSERT_EQ(warnings.messages().size(), 3u);
    EXPECT_EQ(warnings.messages()[0].rfind("Discarded damaged tun config values", 0), 0u);
    EXPECT_EQ(warnings.messages()[1].rfind("Discarded damaged dns config values", 0), 0u);
    EXPECT_EQ(warnings.messages()[2].rfind("Discarded damaged tun override values", 0), 0u);
}

TEST(PatchQueltConfig, MigratesOlderStoredLayouts)
{
    const Json oldTun =
        Json::parse(R"({"tun":{"enable":true,"mtu":1400,"strict-route":true,"route-address":[]}})");
    const Json migrated = migrateTunSection(oldTun);
    EXPECT_EQ(migrated["tun-override-keys"], Json::parse(R"(["mtu","strict-route"])"));
    EXPECT_EQ(migrated["tun-override"]["mtu"], 1400);
    EXPECT_EQ(migrated["tun-override"]["dns-hijack"], Json::parse(R"(["any:53"])"));
    EXPECT_EQ(migrated["tun"], oldTun["tun"]);
    Json current = oldTun;
    current["tun-override-keys"] = Json::array();
    EXPECT_EQ(migrateTunSection(current), current);
    EXPECT_EQ(migrateTunSection(
                  Json::parse(R"({"tun":{"strict-route":"yes","mtu":9000}})"))["tun-override-keys"],
              Json::array());

    EXPECT_EQ(migrateGeneralOverrideKeys(Json::object())["general-override-keys"],
              Json::parse(R"(["unified-delay","tcp-concurrent","ipv6","geodata-loader"])"));
    EXPECT_EQ(migrateGeneralOverrideKeys(
                  Json::parse(R"({"test-url":"http://cp.example/204"})"))["general-override-keys"]
                  .back(),
              "test-url");
    EXPECT_EQ(
        migrateGeneralOverrideKeys(Json::parse(
            R"({"test-url":"https://www.gstatic.com/generate_204"})"))["general-override-keys"]
            .size(),
        4u);

    EXPECT_EQ(migrateDnsOverrideKeys(Json::parse(R"({"dns":{}})"))["dns-override-keys"].size(),
              20u);
    EXPECT_EQ(migrateDnsOverrideKeys(Json::object()), Json::object());

    const PatchQueltConfig stored = PatchQueltConfig::fromStoredJson(Json::object());
    using enum GeneralOverrideKey;
    EXPECT_EQ(stored.generalOverrideKeys.values(),
              (std::vector{UnifiedDelay, TcpConcurrent, Ipv6, GeodataLoader}));
    EXPECT_TRUE(PatchQueltConfig::fromJson(Json::object()).generalOverrideKeys.empty());
}

TEST(PatchQueltConfig, KeepsTheControllerSecretConsistentWithTheSwitch)
{
    PatchQueltConfig open;
    open.externalController = ExternalControllerStatus::Open;
    const PatchQueltConfig secured = open.normalized();
    EXPECT_TRUE(std::regex_match(secured.secret, std::regex("^[A-Za-z0-9]{32}$")));
    EXPECT_EQ(secured.normalized(), secured);
    EXPECT_NE(open.normalized().secret, secured.secret);

    std::uint32_t next = 0;
    const auto counting = [&next](std::uint32_t bound) { return next++ % bound; };
    EXPECT_EQ(open.normalized(counting).secret, "abcdefghijklmnopqrstuvwxyzABCDEF");

    PatchQueltConfig closed = secured;
    closed.externalController = ExternalControllerStatus::Close;
    EXPECT_EQ(closed.normalized().secret, "");
    EXPECT_EQ(closed.normalized().normalized(), closed.normalized());
    EXPECT_EQ(PatchQueltConfig{}.normalized(), PatchQueltConfig{});
}

TEST(PatchQueltConfig, ShowsNoSecretInItsTextForm)
{
    PatchQueltConfig config;
    config.secret = "s3cr3tValue";
    const std::string text = config.toString();
    EXPECT_EQ(text.find("s3cr3tValue"), std::string::npos);
    EXPECT_NE(text.find("secret: ***"), std::string::npos);
    EXPECT_EQ(text.rfind("PatchQueltConfig(mixedPort: 27890, ", 0), 0u);
}

TEST(PatchQueltConfig, OffersNoDirectModeInThePanelEdition)
{
    PatchQueltConfig direct;
    direct.mode = Mode::Direct;
    EXPECT_EQ(direct.enforcePanelMode(true).mode, Mode::Rule);
    EXPECT_EQ(direct.enforcePanelMode(false).mode, Mode::Direct);
    PatchQueltConfig global;
    global.mode = Mode::Global;
    EXPECT_EQ(global.enforcePanelMode(true).mode, Mode::Global);
}

TEST(PatchQueltConfig, ForcesOnlyTheChosenGeneralValues)
{
    PatchQueltConfig config;
    config.ipv6 = false;
    config.geodataLoader = GeodataLoader::Standard;
    config.generalOverrideKeys = {GeneralOverrideKey::GeodataLoader, GeneralOverrideKey::TestUrl,
                                  GeneralOverrideKey::Ipv6};
    EXPECT_EQ(config.generalOverrides().dump(), R"({"ipv6":false,"geodata-loader":"standard"})");
    EXPECT_EQ(PatchQueltConfig{}.generalOverrides(), Json::object());
}

TEST(Tun, ComputesTheRoutesIntoTheDevice)
{
    std::vector<std::vector<std::string>> calls;
    const CidrSubtraction recording = [&calls](const std::vector<std::string>& routes,
                                               const std::vector<std::string>& exclusions) {
        calls.push_back(routes);
        calls.push_back(exclusions);
        return std::vector<std::string>{"result"};
    };
    Tun tun;
    EXPECT_TRUE(tun.effectiveRouteAddress(BypassPrivateRoute::No, recording).empty());
    EXPECT_TRUE(calls.empty());

    EXPECT_EQ(tun.effectiveRouteAddress(BypassPrivateRoute::Yes, recording),
              std::vector<std::string>{"result"});
    EXPECT_TRUE(calls[0].empty());
    EXPECT_EQ(calls[1].size(), 11u);
    EXPECT_EQ(calls[1].front(), "0.0.0.0/8");
    EXPECT_EQ(calls[1].back(), "ff00::/8");

    tun.routeExcludeAddress = {"198.51.100.0/24"};
    EXPECT_EQ(tun.routeExclusions(BypassPrivateRoute::Yes).front(), "198.51.100.0/24");
    EXPECT_EQ(tun.routeExclusions(BypassPrivateRoute::No),
              std::vector<std::string>{"198.51.100.0/24"});
    EXPECT_EQ(tun.toCoreMap().dump(),
              R"({"enable":false,"device":"Ombrel","stack":"mips","auto-route":true})");
}

} // namespace
} // namespace models

namespace models {
namespace {

TEST(OverlayHolderRules, StoreOnlyChangedValuesInPanelMode)
{
    PatchQueltConfig direct;
    direct.mode = Mode::Direct;
    EXPECT_EQ(overlayToStore(direct, true).mode, Mode::Rule);
    EXPECT_EQ(overlayToStore(direct, false).mode, Mode::Direct);

    const auto toDirect = [](PatchQueltConfig value) {
        value.mode = Mode::Direct;
        return value;
    };
    EXPECT_FALSE(updatedOverlay(PatchQueltConfig{}, toDirect, true));
    ASSERT_TRUE(updatedOverlay(PatchQueltConfig{}, toDirect, false));
    EXPECT_EQ(updatedOverlay(PatchQueltConfig{}, toDirect, false)->mode, Mode::Direct);

    PatchQueltConfig stored = direct;
    stored.externalController = ExternalControllerStatus::Open;
    const PatchQueltConfig loaded = loadedOverlay(stored, true);
    EXPECT_EQ(loaded.mode, Mode::Rule);
    EXPECT_EQ(loaded.secret.size(), 32u);
}

TEST(OverlayHolderRules, RouteAddressesFollowOnlyTheirInputs)
{
    PatchQueltConfig overlay;
    const auto before = RouteAddressInputs::of(overlay.tun, BypassPrivateRoute::No);
    overlay.tun.mtu = 1400;
    overlay.tun.enable = true;
    EXPECT_EQ(RouteAddressInputs::of(overlay.tun, BypassPrivateRoute::No), before);
    EXPECT_NE(RouteAddressInputs::of(overlay.tun, BypassPrivateRoute::Yes), before);
    overlay.tun.routeAddress = {"10.0.0.0/8"};
    const auto after = RouteAddressInputs::of(overlay.tun, BypassPrivateRoute::No);
    EXPECT_NE(after, before);
    const auto echo = [](const std::vector<std::string>& routes, const std::vector<std::string>&) {
        return routes;
    };
    EXPECT_EQ(after.compute(echo), std::vector<std::string>{"10.0.0.0/8"});
    EXPECT_TRUE(before.compute(echo).empty());
}

} // namespace
} // namespace models
