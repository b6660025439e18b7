#include "app/models/core/core_options.h"
#include "app/models/core/init_params.h"
#include "app/models/core/profile_base.h"
#include "app/models/core/setup_params.h"
#include "app/models/core/vpn_options.h"
#include "app/models/record/record_errors.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using records::Json;

std::vector<std::string> keysOf(const Json& json)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    return keys;
}

models::PatchQueltConfig capturingOverlay()
{
    models::PatchQueltConfig overlay;
    overlay.testUrl = "https://t.example/204";
    overlay.mitm.capture = true;
    return overlay;
}

const models::CoreOptions kOptions = models::CoreOptions::derive(capturingOverlay(), false, 5000);

TEST(CoreOptions, DerivesFromTheSettingsWithCaptureSwitchedOff)
{
    EXPECT_EQ(kOptions.toJson().dump(),
              R"({"test-url":"https://t.example/204","skip-cert-verify":true,)"
              R"("delay-test-timeout":5000,"mitm-capture":false})");
    EXPECT_FALSE(models::CoreOptions::derive(capturingOverlay(), true, 1).skipCertVerify);
}

TEST(SetupParams, LeavesOutAnAbsentBase)
{
    models::SetupParams params;
    params.selectedMap.set("🚀 节点选择", "🇭🇰 香港 01");
    params.options = kOptions;
    EXPECT_EQ(keysOf(params.toJson()), (std::vector<std::string>{"selected-map", "options"}));
    params.base = models::SetupBase{"/data/profiles/1.yaml", "mode: rule\n"};
    const Json json = params.toJson();
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{"base", "selected-map", "options"}));
    EXPECT_EQ(json["base"].dump(), R"({"path":"/data/profiles/1.yaml","overlay":"mode: rule\n"})");
    EXPECT_EQ(json["selected-map"]["🚀 节点选择"], "🇭🇰 香港 01");
}

TEST(CoreMessages, TextFormsHideConfigurationsThatCarryCredentials)
{
    const models::SetupBase base{"/p/1.yaml", "secret: hunter2\n"};
    EXPECT_EQ(base.toString(), "SetupBase(path: /p/1.yaml, overlay: ***)");
    models::ProfileBase profile;
    profile.config = {Json{{"proxies", {{{"name", "a"}, {"password", "hunter2"}}}}}};
    EXPECT_EQ(profile.toString().find("hunter2"), std::string::npos);
}

TEST(InitParams, CarriesTheHomeFolderAndVersion)
{
    EXPECT_EQ((models::InitParams{"C:\\Users\\a\\Pelaxon", 22631}).toJson().dump(),
              R"({"home-dir":"C:\\Users\\a\\Pelaxon","version":22631})");
}

models::VpnOptionsSources vpnSources()
{
    models::VpnOptionsSources sources;
    sources.tunEnable = true;
    sources.tunSystemProxy = true;
    sources.tunIpv6 = true;
    sources.accessControlProps = {Json{{"enable", false}}};
    sources.bypassDomain = {"localhost", "*.lan"};
    sources.mixedPort = 27890;
    sources.tun.stack = models::TunStack::Gvisor;
    sources.tun.mtu = 1500;
    sources.routeAddress = {"0.0.0.0/1", "128.0.0.0/1"};
    return sources;
}

TEST(VpnOptions, WritesCamelCaseKeysInOrder)
{
    const Json json = models::VpnOptions::derive(vpnSources()).toJson();
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{
                                "enable", "port", "ipv6", "dnsHijacking", "accessControlProps",
                                "allowBypass", "systemProxy", "bypassDomain", "stack",
                                "routeAddress", "mtu", "congestionController"}));
    EXPECT_EQ(json["port"], 27890);
    EXPECT_EQ(json["stack"], "gvisor");
    EXPECT_EQ(json["mtu"], 1500);
    EXPECT_EQ(json["congestionController"], "cubic");
    EXPECT_EQ(json["accessControlProps"], (Json{{"enable", false}}));
}

TEST(VpnOptions, SafeModeAndCredentialsSwitchThingsOff)
{
    struct Case {
        const char* name;
        bool safeMode;
        bool credentials;
        bool enable;
        bool systemProxy;
    };
    const Case cases[] = {
        {"plain", false, false, true, true},
        {"credentials", false, true, true, false},
        {"safe mode", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sources = vpnSources();
        sources.safeMode = c.safeMode;
        sources.hasProxyCredentials = c.credentials;
        const auto options = models::VpnOptions::derive(sources);
        EXPECT_EQ(options.enable, c.enable);
        EXPECT_EQ(options.systemProxy, c.systemProxy);
    }
}

TEST(ProfileBase, RoundTripsThroughItsJsonText)
{
    std::mt19937 random(7);
    const auto pick = [&random](int high) {
        return std::uniform_int_distribution(0, high)(random);
    };
    for (int i = 0; i < 100; ++i) {
        models::ProfileBase base;
        base.config = {Json{{"mixed-port", pick(65535)},
                            {"rules", Json::array({"MATCH,DIRECT"})},
                            {"proxy-groups", Json::array()}}};
        base.digest = std::to_string(pick(1 << 30));
        for (int r = pick(3); r > 0; --r)
            base.matchRules.push_back(r % 2 ? "MATCH,🐟 漏网之鱼" : "DOMAIN,a.com,DIRECT");
        base.proxies = pick(3000);
        base.proxyGroups = pick(40);
        base.rules = pick(20000);
        SCOPED_TRACE(base.toString());
        EXPECT_EQ(models::ProfileBase::fromJson(Json::parse(base.toJson().dump())), base);
    }
}

TEST(ProfileBase, DefaultsTheOptionalValuesAndTruncatesCounts)
{
    const auto base = models::ProfileBase::fromJson(
        {{"config", Json::object()}, {"digest", "d"}, {"rules", 12.9}});
    EXPECT_TRUE(base.matchRules.empty());
    EXPECT_EQ(base.proxies, 0);
    EXPECT_EQ(base.proxyGroups, 0);
    EXPECT_EQ(base.rules, 12);
}

TEST(ProfileBase, RefusesAnswersWithoutItsRequiredValues)
{
    struct Case {
        const char* name;
        Json answer;
        const char* message;
    };
    const Case cases[] = {
        {"no config", {{"digest", "d"}}, "config: expected an object but got null"},
        {"config a list",
         {{"config", Json::array()}, {"digest", "d"}},
         "config: expected an object but got a list"},
        {"no digest", {{"config", Json::object()}}, "digest: expected a text but got null"},
        {"match rule not text",
         {{"config", Json::object()}, {"digest", "d"}, {"match-rules", {"MATCH,A", 1}}},
         "match-rules[1]: expected a text but got an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)models::ProfileBase::fromJson(c.answer);
            ADD_FAILURE() << "accepted";
        } catch (const records::JsonTypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
