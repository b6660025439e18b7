/*
 * Builds complete configurations from a profile and the user's settings and checks what reaches
 * the core. Most tests fill a MakeRealProfileState through stateOf, change the settings under test
 * and read the resulting YAML back with built, so they compare values and not formatting. Others
 * look at the text, digest, counts, warning or planned file moves directly. makeRealProfile only
 * computes; makeRealProfileTask also carries out the moves of provider files.
 */
#include "app/common/md5_hex.h"
#include "app/models/record/yaml_reader.h"
#include "app/profile_build/profile_build.h"
#include "app/profile_build/profile_providers.h"

#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace common {
namespace {

using models::MakeRealProfileState;
using records::Json;

// The fixed path and id make provider paths predictable: they start with
// /data/profiles/providers/42. An empty text stands for an empty map, since the build rejects a
// configuration whose top level is not a map.
MakeRealProfileState stateOf(const std::string& yaml)
{
    MakeRealProfileState state;
    state.profilesPath = "/data/profiles";
    state.profileId = 42;
    state.rawConfig = yaml.empty() ? Json::object() : records::readYaml(yaml);
    state.defaultUA = "Pelaxon/1.0";
    return state;
}

// The built configuration read back, so that tests look at values rather than at text.
Json built(const MakeRealProfileState& state)
{
    return records::readYaml(profile_build::makeRealProfile(state).yaml);
}

// A file that cannot be opened gives an empty string and no error, so callers that depend on the
// content must check for that.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Tests that put several rules in one list pass a second id, because the default would give them
// the same one.
models::Rule ruleOf(const std::string& line, std::int64_t id = 1)
{
    return models::Rule::parse(line, id);
}

TEST(ProfileBuild, AnEmptyConfigurationBuildsTheReviewedDocument)
{
    const models::MadeRealProfile made = profile_build::makeRealProfile(stateOf(""));
    const std::string golden = readFile(PROFILE_BUILD_GOLDEN);
    // Without this check a missing golden file would show up as a confusing difference between
    // texts.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(made.yaml, golden);
    // The digest covers the exact YAML text, so any change in formatting changes it too.
    EXPECT_EQ(made.md5, md5Hex(golden));
    EXPECT_EQ(made.md5.size(), 32u);
    EXPECT_EQ(made.counts, (models::ConfigCounts{0, 0, 0}));
    EXPECT_FALSE(made.warning);
}

TEST(ProfileBuild, KeepsTheProfilesKeyOrderAndAddsMissingKeysAfterIt)
{
    // The profile says global but the settings win with rule. The value is replaced in place, so
    // mode keeps its second position.
    const Json config = built(stateOf("rules: ['MATCH,DIRECT']\nmode: global\nproxies: []\n"));
    std::vector<std::string> keys;
    for (auto it = config.begin(); it != config.end(); ++it)
        keys.push_back(it.key());
    // Stops the test before begin() + 4 could run past the end.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 4)),
              (std::vector<std::string>{"rules", "mode", "proxies", "external-controller"}));
    EXPECT_EQ(config["mode"], "rule");
    EXPECT_EQ(config["rules"], Json::array({"MATCH,DIRECT"}));
}

TEST(ProfileBuild, PortsAreWrittenAsIntegers)
{
    MakeRealProfileState state = stateOf("mixed-port: 7890\n");
    // The settings' 7891 replaces the profile's 7890, and the SOCKS port is added although the
    // profile has none.
    state.realPatchConfig.mixedPort = 7891;
    state.realPatchConfig.socksPort = 7892;
    const std::string yaml = profile_build::makeRealProfile(state).yaml;
    // The text itself is searched because 7891 and 7891.0 would compare equal as numbers once read
    // back.
    EXPECT_NE(yaml.find("mixed-port: 7891\n"), std::string::npos);
    EXPECT_EQ(yaml.find("7891.0"), std::string::npos);
    EXPECT_EQ(records::readYaml(yaml)["socks-port"], 7892);
}

TEST(ProfileBuild, TheControllerOpensOnlyWithASecretOutsideSafeMode)
{
    struct Case {
        std::string secret;
        bool safeMode;
        std::string controller;
    };
    // The controller is set to open in every row, yet its address is written just for a non-empty
    // secret with safe mode off.
    for (const Case& c :
         {Case{"s3cret", false, "127.0.0.1:9090"}, Case{"s3cret", true, ""}, Case{"", false, ""}}) {
        MakeRealProfileState state = stateOf("");
        state.realPatchConfig.externalController = models::ExternalControllerStatus::Open;
        state.realPatchConfig.secret = c.secret;
        state.safeMode = c.safeMode;
        const Json config = built(state);
        EXPECT_EQ(config["external-controller"], c.controller) << c.secret << c.safeMode;
        // Safe mode blanks the address but leaves the secret in the output.
        EXPECT_EQ(config["secret"], c.secret);
    }
}

TEST(ProfileBuild, SafeModeClosesListenersAndSystemWrites)
{
    MakeRealProfileState state = stateOf("listeners: [{name: in, type: http, port: 1}]\n"
                                         "ntp: {enable: true, write-to-system: true}\n"
                                         "dns: {enable: true, listen: 0.0.0.0:53}\n");
    // Safe mode writes closed values in place of removing keys: empty lists, empty texts or
    // enable: false. It does so for sections the profile lacks as well, such as tunnels. In ntp it
    // turns off the system write alone, so enable stays true.
    state.safeMode = true;
    const Json config = built(state);
    EXPECT_EQ(config["listeners"], Json::array());
    EXPECT_EQ(config["tunnels"], Json::array());
    EXPECT_EQ(config["ss-config"], "");
    EXPECT_EQ(config["tuic-server"], (Json{{"enable", false}}));
    EXPECT_EQ(config["iptables"], (Json{{"enable", false}}));
    EXPECT_EQ(config["dns"]["listen"], "");
    EXPECT_EQ(config["ntp"]["write-to-system"], false);
    EXPECT_EQ(config["ntp"]["enable"], true);
}

TEST(ProfileBuild, ADownloadedProfileLosesItsListenersWithOneWarning)
{
    const std::string profile = "listeners: [{name: in, type: http, port: 1}]\n"
                                "iptables: {enable: true}\n"
                                "ntp: {enable: true, write-to-system: true}\n"
                                "dns: {enable: true, listen: 0.0.0.0:53}\n";
    MakeRealProfileState state = stateOf(profile);
    // For a downloaded profile the risky keys are left out entirely, unlike the closed values of
    // safe mode, and they are named in one warning. Nested keys appear there with their section,
    // as in dns.listen.
    state.profileType = models::ProfileType::Url;
    models::MadeRealProfile made = profile_build::makeRealProfile(state);
    Json config = records::readYaml(made.yaml);
    EXPECT_FALSE(config.contains("listeners"));
    EXPECT_FALSE(config.contains("iptables"));
    EXPECT_FALSE(config["dns"].contains("listen"));
    EXPECT_FALSE(config["ntp"].contains("write-to-system"));
    EXPECT_EQ(made.warning, "Left out of the downloaded profile: listeners, iptables, "
                            "dns.listen, ntp.write-to-system");

    // What the user overrides is the user's choice, not the download's.
    state.overrides.ntp.writeToSystem = true;
    // An override takes effect when its key is in this set; assigning the value above would not be
    // enough.
    state.overrides.ntpOverrideKeys = {models::NtpOverrideKey::WriteToSystem};
    state.overrides.dns.listen = "127.0.0.1:1053";
    state.overrides.dnsOverrideKeys = {models::DnsOverrideKey::Listen};
    config = built(state);
    EXPECT_EQ(config["ntp"]["write-to-system"], true);
    EXPECT_EQ(config["dns"]["listen"], "127.0.0.1:1053");

    // The same state built as a local file keeps its listener and warns of nothing. This works
    // because building leaves rawConfig as it was.
    state.profileType = models::ProfileType::File;
    made = profile_build::makeRealProfile(state);
    EXPECT_EQ(records::readYaml(made.yaml)["listeners"].size(), 1u);
    EXPECT_FALSE(made.warning);
}

// One blank in the interface name discards the whole section, not just that field, while a plain
// name such as eth0 passes through with its section intact.
TEST(ProfileBuild, AnIptablesInterfaceWithABlankIsSwitchedOff)
{
    const Json config = built(stateOf("iptables: {enable: true, inbound-interface: 'a b'}\n"));
    EXPECT_EQ(config["iptables"], (Json{{"enable", false}}));
    EXPECT_EQ(built(stateOf("iptables: {enable: true, inbound-interface: eth0}\n"))["iptables"],
              (Json{{"enable", true}, {"inbound-interface", "eth0"}}));
}

TEST(ProfileBuild, InterfaceNameFollowsTheChosenMode)
{
    MakeRealProfileState state = stateOf("interface-name: eth0\n");
    // Before a mode is chosen the profile's eth0 is not used and an empty name is written. Follow
    // then takes it from the profile, and Custom from the settings.
    EXPECT_EQ(built(state)["interface-name"], "");
    state.realPatchConfig.interfaceNameMode = models::InterfaceNameMode::Follow;
    EXPECT_EQ(built(state)["interface-name"], "eth0");
    state.realPatchConfig.interfaceNameMode = models::InterfaceNameMode::Custom;
    state.realPatchConfig.interfaceName = "wlan0";
    EXPECT_EQ(built(state)["interface-name"], "wlan0");
}

TEST(ProfileBuild, GeneralOverridesNeverWriteTheTestUrl)
{
    MakeRealProfileState state = stateOf("ipv6: true\n");
    // TestUrl is listed on purpose: it may be selected as an override, but it is not a key of the
    // built configuration. Ipv6 is listed too and changes the profile's true to the settings'
    // false.
    state.realPatchConfig.generalOverrideKeys = {models::GeneralOverrideKey::TestUrl,
                                                 models::GeneralOverrideKey::Ipv6};
    const Json config = built(state);
    EXPECT_EQ(config["ipv6"], false);
    EXPECT_FALSE(config.contains("test-url"));
    // A general setting whose key is not selected is not written at all.
    EXPECT_FALSE(config.contains("unified-delay"));
}

TEST(ProfileBuild, TunKeepsTheProfilesEntriesAndAppendsPrivateRanges)
{
    MakeRealProfileState state = stateOf("tun: {mtu: 1400, route-exclude-address: [1.2.3.4/32]}\n");
    // Adds private ranges after the profile's own excluded addresses. One entry from the profile
    // plus eleven ranges gives the twelve counted below, with the last at index 11.
    state.bypassPrivateRoute = true;
    state.overrides.tun.strictRoute = true;
    state.overrides.tunOverrideKeys = {models::TunOverrideKey::StrictRoute};
    const Json tun = built(state)["tun"];
    EXPECT_EQ(tun["mtu"], 1400);
    EXPECT_EQ(tun["strict-route"], true);
    // These values appear in neither the profile nor the selected overrides, so the build supplies
    // them itself.
    EXPECT_EQ(tun["dns-hijack"], Json::array({"any:53"}));
    EXPECT_EQ(tun["auto-route"], true);
    EXPECT_EQ(tun["auto-detect-interface"], true);
    ASSERT_EQ(tun["route-exclude-address"].size(), 12u);
    EXPECT_EQ(tun["route-exclude-address"][0], "1.2.3.4/32");
    EXPECT_EQ(tun["route-exclude-address"][11], "ff00::/8");
}

TEST(ProfileBuild, SnifferOverridesReplaceNamedProtocolsAndPortsBecomeTexts)
{
    MakeRealProfileState state =
        stateOf("sniffer: {enable: false, sniff: {tls: {ports: [443]}, QUIC: {ports: [443, "
                "'8443-8444']}}}\n");
    // The override is named TLS and the profile's entry tls. Names are matched without regard to
    // case, so the old entry goes away and does not remain beside the new one.
    state.overrides.sniffer.enable = true;
    state.overrides.sniffer.sniff.set("TLS", models::SnifferConfig{});
    state.overrides.snifferOverrideKeys = {models::SnifferOverrideKey::Enable,
                                           models::SnifferOverrideKey::SniffTls};
    const Json sniffer = built(state)["sniffer"];
    EXPECT_EQ(sniffer["enable"], true);
    std::vector<std::string> protocols;
    for (auto it = sniffer["sniff"].begin(); it != sniffer["sniff"].end(); ++it)
        protocols.push_back(it.key());
    // Had the case mattered, tls would be listed here as a third protocol.
    EXPECT_EQ(protocols, (std::vector<std::string>{"QUIC", "TLS"}));
    // Ports become texts so that single numbers and ranges share one type: 443 turns into "443"
    // next to "8443-8444".
    EXPECT_EQ(sniffer["sniff"]["QUIC"]["ports"], Json::array({"443", "8443-8444"}));

    EXPECT_EQ(
        built(stateOf(
            "sniffer: {sniff: {HTTP: {ports: [80]}}}\n"))["sniffer"]["sniff"]["HTTP"]["ports"],
        Json::array({"80"}));
}

// As the core's own example writes it: a protocol with no body sniffs on its default ports.
TEST(ProfileBuild, ASniffedProtocolWithoutABodyIsAnEmptyConfiguration)
{
    const std::string profile = "sniffer:\n  enable: true\n  sniff:\n    QUIC:\n"
                                "    TLS: {ports: [443]}\n";
    // Downloads and custom profiles take partly different paths through the build, so the reading
    // of an empty body is checked for each type.
    for (const auto type :
         {models::ProfileType::Url, models::ProfileType::File, models::ProfileType::Custom}) {
        SCOPED_TRACE(std::string(records::toWire(type)));
        MakeRealProfileState state = stateOf(profile);
        state.profileType = type;
        Json sniff = built(state)["sniffer"]["sniff"];
        EXPECT_EQ(sniff["QUIC"], Json::object());
        EXPECT_EQ(sniff["TLS"]["ports"], Json::array({"443"}));

        // The same section carried over as overrides, as an import keeps it.
        state.rawConfig = Json::object();
        // The raw configuration is now empty, so the section comes from the override alone. An
        // override writes its port list even when empty, whereas a body missing in the profile
        // became an empty map.
        state.overrides.sniffer.sniff.set("QUIC", models::SnifferConfig{});
        state.overrides.snifferOverrideKeys = {models::SnifferOverrideKey::SniffQuic};
        sniff = built(state)["sniffer"]["sniff"];
        EXPECT_EQ(sniff["QUIC"]["ports"], Json::array());
    }
}

TEST(ProfileBuild, HostsWithSeveralAddressesBecomeLists)
{
    MakeRealProfileState state = stateOf("hosts: {keep.example: 1.1.1.1}\n");
    // A comma splits the value into a list with the blanks trimmed. A value holding one address
    // stays text exactly as typed, even with a leading blank and a semicolon, and hosts from the
    // profile remain beside the added ones.
    state.realPatchConfig.hosts.set("a.example", "1.2.3.4, 5.6.7.8");
    state.realPatchConfig.hosts.set("b.example", "1.2.3.4");
    state.realPatchConfig.hosts.set("c.example", " 9.9.9.9;");
    const Json hosts = built(state)["hosts"];
    EXPECT_EQ(hosts["keep.example"], "1.1.1.1");
    EXPECT_EQ(hosts["a.example"], Json::array({"1.2.3.4", "5.6.7.8"}));
    EXPECT_EQ(hosts["b.example"], "1.2.3.4");
    EXPECT_EQ(hosts["c.example"], " 9.9.9.9;");
}

TEST(ProfileBuild, AnEnabledProfileDnsKeepsItsServersAndTakesOnlyOverriddenKeys)
{
    MakeRealProfileState state =
        stateOf("dns: {enable: true, nameserver: [1.1.1.1], enhanced-mode: redir-host,"
                " fallback-filter: {geoip: false, ipcidr: [10.0.0.0/8]}}\n");
    // Merging goes key by key, also inside fallback-filter: geoip changes from false to true while
    // ipcidr next to it stays. Servers and the enhanced mode are not selected, so the profile's
    // values hold.
    state.overrides.dns.ipv6 = true;
    state.overrides.dns.fallbackFilter.geoip = true;
    state.overrides.dnsOverrideKeys = {models::DnsOverrideKey::Ipv6,
                                       models::DnsOverrideKey::FallbackFilterGeoip};
    const Json dns = built(state)["dns"];
    EXPECT_EQ(dns["nameserver"], Json::array({"1.1.1.1"}));
    EXPECT_EQ(dns["enhanced-mode"], "redir-host");
    EXPECT_EQ(dns["ipv6"], true);
    EXPECT_EQ(dns["fallback-filter"]["geoip"], true);
    EXPECT_EQ(dns["fallback-filter"]["ipcidr"], Json::array({"10.0.0.0/8"}));
}

// The core reads these words as booleans in its boolean fields; elsewhere they stay text.
TEST(ProfileBuild, BooleanWordsCountWhereTheCoreReadsABoolean)
{
    struct Case {
        const char* word;
        bool expected;
    };
    // Both capitalised and short forms are covered, with false words among them so that a reader
    // treating any word as true would fail.
    const Case cases[] = {{"yes", true},  {"Yes", true}, {"YES", true}, {"on", true},
                          {"ON", true},   {"y", true},   {"Y", true},   {"no", false},
                          {"Off", false}, {"n", false},  {"N", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string word = c.word;
        // The word is inserted without quotes, and the same word serves as a proxy's name and as
        // its udp flag. That shows the field decides the reading: with "no", udp becomes false and
        // the name stays "no".
        const Json config = built(stateOf("dns: {enable: " + word +
                                          ", nameserver: [1.1.1.1]}\n"
                                          "tun: {strict-route: " +
                                          word +
                                          "}\n"
                                          "proxies: [{name: " +
                                          word + ", type: ss, udp: " + word + "}]\n"));
        // A profile's own enabled DNS is kept; a disabled one starts from the defaults.
        EXPECT_EQ(config["dns"]["nameserver"] == Json::array({"1.1.1.1"}), c.expected);
        EXPECT_EQ(config["tun"]["strict-route"], c.expected);
        EXPECT_EQ(config["proxies"][0]["udp"], c.expected);
        EXPECT_EQ(config["proxies"][0]["name"], word);
    }
    EXPECT_EQ(built(stateOf("dns: {enable: yep}\n"))["dns"]["enable"], true)
        << "other words are not booleans: the defaults replace them";
}

TEST(ProfileBuild, EmptyDnsOverridesApplyOnlyWhenKept)
{
    MakeRealProfileState state = stateOf("dns: {enable: true, nameserver: [1.1.1.1],"
                                         " fallback: [8.8.8.8]}\n");
    state.overrides.dns.nameserver.clear();
    state.overrides.dnsOverrideKeys = {models::DnsOverrideKey::Nameserver,
                                       models::DnsOverrideKey::Fallback};
    EXPECT_EQ(built(state)["dns"]["fallback"], Json::array({"8.8.8.8"}));
    // With the flag an empty fallback is taken literally and replaces the profile's list.
    state.keepEmptyDnsOverrides = true;
    const Json dns = built(state)["dns"];
    EXPECT_EQ(dns["fallback"], Json::array());
    // An empty server list would leave the core without DNS.
    EXPECT_EQ(dns["nameserver"], Json::array({"1.1.1.1"}));
}

TEST(ProfileBuild, SystemDnsIsAppendedOnce)
{
    MakeRealProfileState state = stateOf("dns: {enable: true, nameserver: [1.1.1.1]}\n");
    state.appendSystemDns = true;
    EXPECT_EQ(built(state)["dns"]["nameserver"], Json::array({"1.1.1.1", "system://"}));
    // The entry is already present, so the build must not add it a second time. The raw
    // configuration is edited directly, as earlier builds did not change it.
    state.rawConfig["dns"]["nameserver"] = Json::array({"system://"});
    EXPECT_EQ(built(state)["dns"]["nameserver"], Json::array({"system://"}));
}

TEST(ProfileBuild, NtpOverridesAreAddedToTheProfilesSection)
{
    MakeRealProfileState state = stateOf("ntp: {server: a.example, port: 1}\n");
    // With no override selected, the section passes through without added keys.
    EXPECT_EQ(built(state)["ntp"], (Json{{"server", "a.example"}, {"port", 1}}));
    state.overrides.ntp.enable = true;
    // Port is selected but not assigned, so its default of 123 replaces the profile's 1. The
    // server is not selected and stays.
    state.overrides.ntpOverrideKeys = {models::NtpOverrideKey::Enable,
                                       models::NtpOverrideKey::Port};
    EXPECT_EQ(built(state)["ntp"],
              (Json{{"server", "a.example"}, {"port", 123}, {"enable", true}}));
}

TEST(ProfileBuild, AddedMatchRulesTakeTheMatchTarget)
{
    const std::string profile = "rules: ['DOMAIN,a.example,DIRECT', 'MATCH,Final']\n";
    MakeRealProfileState state = stateOf(profile);
    // The target "match" is a placeholder filled from the profile's MATCH rule, here Final. A rule
    // with a real target such as REJECT is left alone. Added rules go before the profile's own,
    // since rules are tried in order and a MATCH ahead of them would catch everything.
    state.addedRules = {ruleOf("DOMAIN,x.example,match"), ruleOf("DOMAIN,y.example,REJECT")};
    EXPECT_EQ(built(state)["rules"],
              Json::array({"DOMAIN,x.example,Final", "DOMAIN,y.example,REJECT",
                           "DOMAIN,a.example,DIRECT", "MATCH,Final"}));

    // A chosen target takes precedence over the one in the profile and is trimmed first.
    state.matchTarget = "  Chosen ";
    EXPECT_EQ(built(state)["rules"][0], "DOMAIN,x.example,Chosen");

    // With no match target anywhere the rule stays as written.
    MakeRealProfileState bare = stateOf("rules: ['DOMAIN,a.example,DIRECT']\n");
    bare.addedRules = {ruleOf("DOMAIN,x.example,match")};
    // A target of blanks counts as none, and the profile has no MATCH rule to take one from.
    bare.matchTarget = " ";
    EXPECT_EQ(built(bare)["rules"][0], "DOMAIN,x.example,match");
}

TEST(ProfileBuild, ACustomProfileUsesOnlyItsOwnRulesAndGroups)
{
    MakeRealProfileState state =
        stateOf("proxies: [{name: a, type: socks5, server: 127.0.0.1, port: 1}]\n"
                "proxy-groups: [{name: Old, type: select, proxies: [DIRECT]}]\n"
                "rules: ['MATCH,Old']\n");
    state.rules = std::make_shared<const std::vector<models::Rule>>(
        std::vector{ruleOf("DOMAIN,c.example,G"), ruleOf("MATCH,G", 2)});
    // Given so that its absence below proves that added rules do not enter a custom profile.
    state.addedRules = {ruleOf("DOMAIN,x.example,DIRECT")};
    models::ProxyGroup group;
    group.name = "G";
    group.proxies = std::vector<std::string>{"a", "DIRECT"};
    // The arguments are a count and a value, giving a vector with one copy of the group.
    state.proxyGroups = std::make_shared<const std::vector<models::ProxyGroup>>(1, group);
    const models::MadeRealProfile made = profile_build::makeRealProfile(state);
    const Json config = records::readYaml(made.yaml);
    EXPECT_EQ(config["rules"], Json::array({"DOMAIN,c.example,G", "MATCH,G"}));
    ASSERT_EQ(config["proxy-groups"].size(), 1u);
    EXPECT_EQ(config["proxy-groups"][0]["name"], "G");
    // The counts describe what was built, not what was read: one proxy, the one custom group and
    // the two custom rules.
    EXPECT_EQ(made.counts, (models::ConfigCounts{1, 1, 2}));
}

TEST(ProfileBuild, ProviderFilesLieInTheProfilesOwnFolder)
{
    MakeRealProfileState state =
        stateOf("proxy-providers:\n"
                "  a: {type: http, url: 'https://sub.example/x'}\n"
                "  b: {type: http, url: 'https://sub.example/x', path: ../../escape}\n"
                "  c: {type: file, path: ./mine.yaml}\n"
                "  d: {type: inline, payload: []}\n"
                "  e: not-a-map\n"
                "rule-providers:\n"
                "  r: {type: http, behavior: domain, url: ''}\n");
    const Json config = built(state);
    const Json& proxies = config["proxy-providers"];
    // A provider's file name is the MD5 of "name@url", so a and b get separate files although they
    // share an address. The path ../../escape is dropped for such a name, which keeps files within
    // the profile's folder. Without a usable address the hash is taken over "section/name", as for
    // c and for r with its empty url.
    const std::string folder = "/data/profiles/providers/42/proxies/";
    EXPECT_EQ(proxies["a"]["path"], folder + md5Hex("a@https://sub.example/x"));
    EXPECT_EQ(proxies["b"]["path"], folder + md5Hex("b@https://sub.example/x"));
    EXPECT_EQ(proxies["c"]["path"], folder + md5Hex("proxy-providers/c"));
    // An inline provider needs no file and gets no path, and an entry that is not a map passes
    // through untouched.
    EXPECT_FALSE(proxies["d"].contains("path"));
    EXPECT_EQ(proxies["e"], "not-a-map");
    EXPECT_EQ(config["rule-providers"]["r"]["path"],
              "/data/profiles/providers/42/rules/" + md5Hex("rule-providers/r"));
}

TEST(ProfileBuild, AProviderFileNamedByItsUrlMovesToItsNewName)
{
    QTemporaryDir profiles;
    const profile_build::ProviderFolder folder{profiles.path().toStdString(), 7, "proxies"};
    const QString legacy = QString::fromStdString(profiles.path().toStdString() +
                                                  "/providers/7/proxies/" + md5Hex("https://u"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(legacy).absolutePath()));
    QFile file(legacy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();

    MakeRealProfileState state = stateOf("proxy-providers: {p: {type: http, url: 'https://u'}}\n");
    state.profilesPath = folder.profilesPath;
    state.profileId = 7;
    // The build only names the move; the task that runs it makes it.
    EXPECT_EQ(profile_build::makeRealProfile(state).providerFileMoves,
              (std::vector<models::ProviderFileMove>{
                  {legacy.toStdString(),
                   profile_build::providerFilePath(folder, "proxy-providers", "p", "https://u")}}));
    // Still at the old name, as makeRealProfile has not touched the disk.
    EXPECT_TRUE(QFileInfo::exists(legacy));
    const std::string path =
        records::readYaml(test_support::resultOf(profile_build::makeRealProfileTask(state))
                              .yaml)["proxy-providers"]["p"]["path"];
    EXPECT_EQ(path, profile_build::providerFilePath(folder, "proxy-providers", "p", "https://u"));
    EXPECT_FALSE(QFileInfo::exists(legacy));
    EXPECT_EQ(readFile(path), "old");

    // A file already at the new name is never replaced.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("older");
    file.close();
    (void)test_support::resultOf(profile_build::makeRealProfileTask(state));
    // Replacing would have given "older" here. The leftover keeps its old name and is not deleted.
    EXPECT_EQ(readFile(path), "old");
    EXPECT_TRUE(QFileInfo::exists(legacy));
}

TEST(ProfileBuild, AProfilesProviderWinsOverAnInjectedOneInTheInjectedPlace)
{
    MakeRealProfileState state = stateOf("rule-providers: {mine: {type: http, url: 'https://m'},"
                                         " shared: {type: http, url: 'https://profile'}}\n");
    // Injected providers come first and in their own order, which gives shared, extra, mine. For a
    // name found on both sides the position is the injected one and the content the profile's.
    state.injectedRuleProviders = {{"shared", {{"type", "http"}, {"url", "https://injected"}}},
                                   {"extra", {{"type", "file"}, {"path", "/keep/me"}}}};
    const Json providers = built(state)["rule-providers"];
    std::vector<std::string> names;
    for (auto it = providers.begin(); it != providers.end(); ++it)
        names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{"shared", "extra", "mine"}));
    EXPECT_EQ(providers["shared"]["url"], "https://profile");
    // An injected file provider keeps its path, while a file provider from the profile gets a new
    // one in the profile's folder.
    EXPECT_EQ(providers["extra"]["path"], "/keep/me");
}

TEST(ProfileBuild, ModuleRulesGoFirstThroughTheModuleReader)
{
    MakeRealProfileState state = stateOf("rules: ['MATCH,DIRECT']\n");
    state.realPatchConfig.mitm.hostname = {"own.example"};
    state.mitmModules = {models::MitmModuleSource{"module text", {}, {}}};
    // Stands in for the module reader and answers with fixed lists. It returns the host name "?"
    // if it gets other text than the module's, so the check on hostname also shows that the source
    // arrived.
    const auto parse = [](const models::MitmModuleSource& source) {
        models::MitmModuleLists lists;
        lists.hostnames = {source.content == "module text" ? "module.example" : "?"};
        lists.rules = {"DOMAIN,ads.example,REJECT"};
        return lists;
    };
    const Json config = records::readYaml(profile_build::makeRealProfile(state, parse).yaml);
    EXPECT_EQ(config["rules"], Json::array({"DOMAIN,ads.example,REJECT", "MATCH,DIRECT"}));
    // Host names from the settings come before those of modules.
    EXPECT_EQ(config["mitm"]["hostname"], Json::array({"own.example", "module.example"}));

    // Now without a reader argument: the default one parses real module text holding the same host
    // and rule, so the result must equal the earlier configuration.
    state.mitmModules = {models::MitmModuleSource{
        "[MITM]\nhostname = module.example\n[Rule]\nDOMAIN,ads.example,REJECT\n", {}, {}}};
    EXPECT_EQ(records::readYaml(profile_build::makeRealProfile(state).yaml), config);
}

TEST(ProfileBuild, ShapesItCannotBuildOnFail)
{
    // Each text is valid YAML with the wrong shape at one place, such as a map where rules needs a
    // list or a number inside that list. The build throws and does not drop the part silently.
    for (const char* profile : {"profile: [1]\n", "rules: {a: 1}\n", "rules: [1]\n",
                                "sniffer: {sniff: {TLS: [443]}}\n", "hosts: [a]\n"}) {
        EXPECT_THROW((void)profile_build::makeRealProfile(stateOf(profile)), records::JsonTypeError)
            << profile;
    }
    MakeRealProfileState state = stateOf("");
    // The top level itself must be a map; a list fails even when empty.
    state.rawConfig = Json::array();
    EXPECT_THROW((void)profile_build::makeRealProfile(state), records::JsonTypeError);
}

TEST(ProfileBuild, TheTaskBuildsOnAWorker)
{
    MakeRealProfileState state = stateOf("proxies: [{name: a, type: direct}]\n");
    const models::MadeRealProfile expected = profile_build::makeRealProfile(state);
    // The whole result is compared, including digest and counts, so the task may not differ from a
    // direct build.
    EXPECT_EQ(test_support::resultOf(profile_build::makeRealProfileTask(state)), expected);

    state.rawConfig = Json::array();
    // A failure inside the task reaches the one awaiting it with its type unchanged.
    EXPECT_THROW(test_support::resultOf(profile_build::makeRealProfileTask(state)),
                 records::JsonTypeError);
}

} // namespace
} // namespace common
