#include "app/models/quelt_config/mitm.h"
#include "app/models/quelt_config/ntp.h"
#include "app/models/quelt_config/sniffer.h"
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using records::Json;

TEST(SnifferNtpMitm, ReadAnEmptyMapAsTheDefaults)
{
    const Sniffer sniffer = Sniffer::fromJson(Json::object());
    EXPECT_EQ(sniffer, Sniffer{});
    EXPECT_FALSE(sniffer.enable);
    EXPECT_TRUE(sniffer.overrideDest && sniffer.forceDnsMapping && sniffer.parsePureIp);
    EXPECT_TRUE(sniffer.sniff.empty());

    const Ntp ntp = Ntp::fromJson(Json::object());
    EXPECT_EQ(ntp, Ntp{});
    EXPECT_FALSE(ntp.enable);
    EXPECT_EQ(ntp.port, 123);
    EXPECT_EQ(ntp.interval, 30);
    EXPECT_EQ(ntp.dialerProxy, "");
    EXPECT_FALSE(ntp.server.empty());

    const Mitm mitm = Mitm::fromJson(Json::object());
    EXPECT_EQ(mitm, Mitm{});
    EXPECT_TRUE(mitm.autoQuicBlock);
    EXPECT_FALSE(mitm.enable || mitm.trustedFingerprint || mitm.captureEntries);
    EXPECT_EQ(mitm.toJson()["trusted-fingerprint"], nullptr);
    EXPECT_EQ(mitm.toJson().size(), 9u);
}

TEST(Sniffer, ReadsProtocolsAsTheCoreAcceptsThem)
{
    // Numbers and texts as ports, a protocol without a body, an anchor reused by a merge key.
    const Sniffer sniffer = Sniffer::fromJson(records::readYaml(R"(
enable: true
force-domain: ['+.netflix.com', 'rule-set:streaming']
sniff:
  TLS: &tls {ports: [443, '8443']}
  HTTP: {ports: [80, 8080-8880], override-destination: false}
  QUIC:
  tls: {<<: *tls, override-destination: true}
)"));
    EXPECT_EQ(sniffer.sniff.find("TLS")->ports, (std::vector<std::string>{"443", "8443"}));
    EXPECT_EQ(sniffer.sniff.find("HTTP")->ports, (std::vector<std::string>{"80", "8080-8880"}));
    EXPECT_EQ(*sniffer.sniff.find("QUIC"), SnifferConfig{});
    EXPECT_EQ(sniffer.sniff.find("tls")->overrideDest, true);
    EXPECT_EQ(SnifferConfig::fromJson(Json::parse(R"({"ports":null})")), SnifferConfig{});
    EXPECT_EQ((SnifferConfig{{"443"}, std::nullopt}.toJson().dump()), R"({"ports":["443"]})");
    EXPECT_EQ((SnifferConfig{{}, false}.toJson().dump()),
              R"({"ports":[],"override-destination":false})");
    EXPECT_THROW((void)Sniffer::fromJson(Json::parse(R"({"sniff":{"TLS":{"ports":443}}})")),
                 records::JsonTypeError);
    EXPECT_THROW((void)Sniffer::fromJson(Json::parse(R"({"sniff":{"TLS":[443]}})")),
                 records::JsonTypeError);

    // The core form has exactly the three protocols; the lower-case entry does not reach it.
    EXPECT_EQ(sniffer.toCoreJson()["sniff"].dump(),
              R"({"HTTP":{"ports":["80","8080-8880"],"override-destination":false},)"
              R"("TLS":{"ports":["443","8443"]},"QUIC":{"ports":[]}})");
    EXPECT_EQ(Sniffer{}.toCoreJson()["sniff"].dump(),
              R"({"HTTP":{"ports":[]},"TLS":{"ports":[]},"QUIC":{"ports":[]}})");
}

TEST(Sniffer, BuildsOverrideMapsAndEditsProtocols)
{
    using enum SnifferOverrideKey;
    EXPECT_EQ(Sniffer{}.toCoreMap({SniffTls}).dump(), R"({"sniff":{"TLS":{"ports":[]}}})");
    EXPECT_EQ(Sniffer{}.toCoreMap({ForceDomain}).dump(), "{}");
    EXPECT_EQ(Sniffer{}.toCoreMap({ParsePureIp, Enable}).dump(),
              R"({"enable":false,"parse-pure-ip":true})");

    const Sniffer edited = Sniffer{}.withSniffConfig(SniffQuic, {{"443"}, true});
    EXPECT_EQ(edited.sniffConfig(SniffQuic), (SnifferConfig{{"443"}, true}));
    EXPECT_EQ(edited.sniffConfig(SniffHttp), SnifferConfig{});
    EXPECT_EQ(edited.withSniffConfig(SniffQuic, {}).sniff.size(), 1u);
}

TEST(Sniffer, ReadsTheOlderSniffingForm)
{
    struct Case {
        const char* name;
        const char* raw;
        const char* expected;
    };
    const Case cases[] = {
        {"sniffing with a port list", R"({"sniffing":["tls","http"],"port-whitelist":[443]})",
         R"({"TLS":{"ports":[443]},"HTTP":{"ports":[443]}})"},
        {"port list that is no list", R"({"sniffing":["tls","http"],"port-whitelist":"443"})",
         R"({"TLS":{},"HTTP":{}})"},
        {"empty sniff and no sniffing", R"({"sniff":{}})", "{}"},
        {"current form wins", R"({"sniff":{"QUIC":{}},"sniffing":["tls"]})", R"({"QUIC":{}})"},
        {"sniffing of the wrong type", R"({"sniffing":"tls"})", "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sniffMapOf(Json::parse(c.raw)).dump(), Json::parse(c.expected).dump());
    }
}

TEST(Sniffer, MergesOverridesIntoAProfileSection)
{
    const Json raw = Json::parse(
        R"({"enable":false,"sniff":{"http":{"ports":[80]},"TLS":{"ports":[443]}},"sniffing":["quic"]})");
    const Json merged = mergeSnifferOverrides(
        raw, Json::parse(R"({"enable":true,"sniff":{"HTTP":{"ports":["80"]}}})"));
    EXPECT_EQ(
        merged.dump(),
        R"({"enable":true,"sniff":{"TLS":{"ports":[443]},"HTTP":{"ports":["80"]}},"sniffing":["quic"]})");

    const Json legacy = Json::parse(R"({"sniffing":["tls"],"port-whitelist":[443,"8443"]})");
    EXPECT_EQ(
        mergeSnifferOverrides(legacy, Json::parse(R"({"sniff":{"QUIC":{"ports":[]}}})")).dump(),
        R"({"sniffing":["tls"],"port-whitelist":[443,"8443"],"sniff":{"TLS":{"ports":[443,"8443"]},"QUIC":{"ports":[]}}})");
}

TEST(Sniffer, ConvertsAnImportedOlderSectionToTheCurrentForm)
{
    const Json imported = records::readYaml(R"(
enable: true
sniffing: [tls, http]
port-whitelist: [443, 80]
skip-domain: ['Mijia Cloud']
)");
    const Json current = withCurrentSniffKeys(imported);
    EXPECT_EQ(
        current.dump(),
        R"({"enable":true,"skip-domain":["Mijia Cloud"],"sniff":{"TLS":{"ports":[443,80]},"HTTP":{"ports":[443,80]}}})");
    EXPECT_EQ(Sniffer::fromJson(current).sniff.find("HTTP")->ports,
              (std::vector<std::string>{"443", "80"}));
    const Json both = Json::parse(R"({"sniff":{"QUIC":{}},"sniffing":["tls"]})");
    EXPECT_EQ(withCurrentSniffKeys(both).dump(), R"({"sniff":{"QUIC":{}}})");
    const Json plain = Json::parse(R"({"enable":true})");
    EXPECT_EQ(withCurrentSniffKeys(plain), plain);
}

TEST(Ntp, OverridesLeaveOutEmptyTexts)
{
    using enum NtpOverrideKey;
    Ntp ntp;
    ntp.server = "";
    EXPECT_EQ(ntpOverridesMap(ntp, {Server, Port}).dump(), R"({"port":123})");
    ntp.enable = true;
    EXPECT_EQ(ntpOverridesMap(ntp, {DialerProxy, Enable}).dump(), R"({"enable":true})");
    EXPECT_EQ(Ntp::fromJson(Json::parse(R"({"interval":59.9,"port":null})")).interval, 59);
    EXPECT_THROW((void)Ntp::fromJson(Json::parse(R"({"server":1})")), records::JsonTypeError);
}

TEST(Mitm, BuildsTheCoreMap)
{
    MitmRules rules;
    rules.list(MitmList::Hostname) = {"api.example.com"};
    rules.list(MitmList::Script) = {"a.js"};
    struct Case {
        const char* name;
        bool decryptUntrusted;
        std::optional<std::string> fingerprint;
        bool decryptTls;
        const char* caFingerprint;
    };
    const Case cases[] = {
        {"trusted fingerprint", false, "AB:CD", true, "AB:CD"},
        {"untrusted decryption", true, "AB:CD", true, ""},
        {"neither", false, std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mitm mitm;
        mitm.decryptUntrusted = c.decryptUntrusted;
        mitm.trustedFingerprint = c.fingerprint;
        const Json core = mitm.toCoreMap(rules);
        EXPECT_EQ(core["decrypt-tls"], c.decryptTls);
        EXPECT_EQ(core["ca-fingerprint"], c.caFingerprint);
    }
    Mitm limited;
    limited.captureEntries = 500;
    EXPECT_EQ(
        limited.toCoreMap(rules).dump(),
        R"({"enable":false,"skip-server-cert-verify":false,"auto-quic-block":true,"h2":false,)"
        R"("hostname":["api.example.com"],"url-rewrite":[],"header-rewrite":[],"body-rewrite":[],)"
        R"("map-local":[],"script":["a.js"],"decrypt-tls":false,"ca-fingerprint":"",)"
        R"("limits":{"max-body-size":4194304,"body-buffer":33554432,"certificate-cache":1024,)"
        R"("script-concurrency":4,"script-memory":268435456,"capture-entries":500,)"
        R"("capture-bytes":67108864}})");
}

TEST(Mitm, CollectsTheRulesOfEnabledModules)
{
    MitmModuleLists first;
    first.hostnames = {"b"};
    first.insertedHostnames = {"c"};
    first.urlRewrites = {"^http://x url 302 https://x"};
    first.rules = {"DOMAIN,ads.example,REJECT"};
    MitmModuleLists second;
    second.hostnames = {"d"};
    second.insertedHostnames = {"e"};
    second.urlRewrites = {"^http://y url reject"};
    second.rules = {"IP-CIDR,10.0.0.0/8,DIRECT,no-resolve"};
    const auto [rules, ruleLines] = buildMitmRules({"a"}, {first, second});
    EXPECT_EQ(rules.list(MitmList::Hostname), (std::vector<std::string>{"a", "c", "e", "b", "d"}));
    EXPECT_EQ(rules.list(MitmList::UrlRewrite),
              (std::vector<std::string>{"^http://x url 302 https://x", "^http://y url reject"}));
    EXPECT_EQ(ruleLines, (std::vector<std::string>{"DOMAIN,ads.example,REJECT",
                                                   "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve"}));
}

} // namespace
} // namespace models
