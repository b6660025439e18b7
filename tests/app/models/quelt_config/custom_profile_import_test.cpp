/*
 * Feeds YAML configurations through readCustomProfileImport and checks the custom profile that
 * comes out. The import is given the names and sources the app already holds; entries that match a
 * stored one are reused, while those that merely share a name are renamed, and references in
 * groups, rules, dialers and DNS servers must follow. Keys that cannot be kept are reported in the
 * result, and an unreadable entry ends the import with a CustomImportException.
 */
#include "app/models/quelt_config/custom_profile_import.h"
#include "app/models/record/text_form.h"
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

namespace {

using models::CustomImportException;
using models::CustomImportIssue;
using models::CustomProfileImport;
using records::Json;

// Supplies the unique-label helper. It tries the label itself, then label(1), label(2) and so on
// until isTaken says no. The -01 endings of renamed proxies do not have this form, so they do not
// come from here.
models::CustomImportTools tools()
{
    return {[](const std::string& label, const std::function<bool(const std::string&)>& isTaken) {
        std::string candidate = label;
        for (int n = 1; isTaken(candidate); ++n)
            candidate = label + "(" + std::to_string(n) + ")";
        return candidate;
    }};
}

// The app's existing state, which kConfig is written to collide with. Sources are keyed by secret
// key and URL and lead to the stored label, so kConfig's provider sub is recognised as airport and
// its rule provider china as cn. JP equals a proxy in kConfig in all but name and port spelling,
// while HK has another password.
models::CustomImportContext context()
{
    models::CustomImportContext app;
    app.groupNames = {"Streaming"};
    app.profileLabels = {"airport"};
    app.profileSources = {{{"AGE-SECRET-KEY-1", "https://sub.example/a"}, "airport"}};
    app.proxies = {
        Json::parse(R"({"name": "JP", "type": "trojan", "server": "jp.example", "port": 443,
                        "password": "p1"})"),
        Json::parse(R"({"name": "HK", "type": "ss", "server": "hk.example", "port": 8388,
                        "cipher": "aes-128-gcm", "password": "old"})"),
    };
    app.ruleProviderLabels = {"cn"};
    app.ruleProviderSources = {{{"", "https://rules.example/cn.yaml"}, "cn"}};
    return app;
}

CustomProfileImport import(const std::string& text)
{
    return models::readCustomProfileImport(context(), text, tools());
}

// Each section holds both entries that match the context and entries that do not. Changing a name
// or URL here or in context() shifts the expected lists in the test below.
const std::string kConfig = R"(
proxy-providers:
  sub:
    type: http
    url: https://sub.example/a
    age-secret-key: AGE-SECRET-KEY-1
    health-check: {enable: true, url: https://cp.example/204, interval: 300}
    filter: 港
  local:
    type: inline
    payload: [{name: x, type: direct}]
rule-providers:
  china: {type: http, url: https://rules.example/cn.yaml, behavior: domain}
  ads: {type: http, url: https://rules.example/ads.yaml}
x-common: &tls {tls: true, skip-cert-verify: false}
proxies:
  - {name: "JP 🇯🇵", type: trojan, server: jp.example, port: "443", password: p1}
  - {name: HK, type: ss, server: hk.example, port: 8388, cipher: aes-128-gcm, password: new}
  - {name: DIRECT, type: socks5, server: s.example, port: 1080, dialer-proxy: HK}
  - {name: "-1", type: vmess, server: v.example, port: 443, uuid: u, <<: *tls}
  - {name: "-1", type: vmess, server: v.example, port: 443, uuid: u, <<: *tls}
  - {name: Streaming, type: http, server: h.example, port: 80}
proxy-groups:
  - {name: Proxy, type: select, proxies: [HK, DIRECT, HK, v.example, "JP 🇯🇵"], use: [sub, local],
     use-position: {sub: 1, local: x}, default-selected: HK}
  - {name: Streaming, type: url-test, proxies: [Proxy], interval: 300.5}
rules:
  - domain,example.com,Proxy
  - RULE-SET,china,DIRECT
  - AND,((RULE-SET,ads),(NETWORK,udp)),REJECT
  - SUB-RULE,(NETWORK,tcp),sub
  - MATCH,Streaming
dns:
  enable: true
  nameserver: [https://dns.example/dns-query#HK]
  fallback-filter: {geoip: false, nonsense: 1}
  nonsense: true
tun: {enable: true, mtu: 1500, strict-route: true, unknown: 1}
sniffer: {enable: true, sniffing: [tls], port-whitelist: ["443"]}
)";

TEST(CustomProfileImport, RenamesCollisionsAndReusesWhatExists)
{
    const CustomProfileImport result = import(kConfig);

    std::vector<std::string> names;
    // Six proxies come in and four remain. JP is reused, the two identical entries named -1 merge
    // into one that takes its server v.example as name, and HK, DIRECT and Streaming get the
    // ending -01.
    for (const auto& proxy : result.proxies)
        names.push_back(proxy["name"]);
    // JP matches a stored proxy but for its name and port spelling; HK only by name.
    EXPECT_EQ(records::textOf(names), "[HK-01, DIRECT-01, v.example, Streaming-01]");
    EXPECT_FALSE(result.proxies[2].contains("dialer-proxy"));
    // Both ends of the link carry their new names; kConfig had DIRECT dialing HK.
    EXPECT_EQ(records::textOf(result.dialers), "{DIRECT-01: HK-01}");

    ASSERT_EQ(result.proxyGroups.size(), 2u);
    const auto& proxy = result.proxyGroups[0];
    EXPECT_EQ(proxy.id, 0);
    // HK was listed twice and stays once at its first place. The proxy that was not imported
    // appears under its stored name, JP.
    EXPECT_EQ(records::textOf(proxy.proxies), "[HK-01, DIRECT-01, v.example, JP]");
    EXPECT_EQ(records::textOf(proxy.use), "[airport, local]");
    // sub: 1 moves to the stored label airport, and local: x is dropped because x is not a number.
    EXPECT_EQ(records::textOf(proxy.usePosition), "{airport: 1}");
    EXPECT_EQ(proxy.defaultSelected, "HK-01");
    EXPECT_EQ(result.proxyGroups[1].name, "Streaming");
    // 300.5 is truncated to whole seconds.
    EXPECT_EQ(result.proxyGroups[1].interval, 300);

    // sub is already stored as airport, so local is the one provider left to import. Its inline
    // payload becomes a document with a proxies list.
    ASSERT_EQ(result.proxyProviders.size(), 1u);
    EXPECT_EQ(result.proxyProviders[0].label, "local");
    EXPECT_EQ(records::readYaml(result.proxyProviders[0].content),
              Json::parse(R"({"proxies": [{"name": "x", "type": "direct"}]})"));
    ASSERT_EQ(result.ruleProviders.size(), 1u);
    EXPECT_EQ(result.ruleProviders[0].label, "ads");

    std::vector<std::string> lines;
    for (const auto& rule : result.rules)
        lines.push_back(rule.toLine());
    // Rule types are put in upper case, and both china and DIRECT are replaced by their new names.
    // MATCH,Streaming follows the renamed proxy, although a group of that name exists too. The
    // SUB-RULE line is missing from the list and is counted instead.
    EXPECT_EQ(records::textOf(lines), "[DOMAIN,example.com,Proxy, RULE-SET,cn,DIRECT-01, "
                                      "AND,((RULE-SET,ads),(NETWORK,udp)),REJECT, "
                                      "MATCH,Streaming-01]");
    EXPECT_EQ(result.droppedSubRules, 1);

    const auto& overrides = result.overrides;
    EXPECT_EQ(records::textOf(overrides.proxyProviders.entries().front().first), "airport");
    // Reusing a stored provider does not lose the filter the configuration set for it; the filter
    // is kept as an override under the stored label.
    EXPECT_EQ(overrides.proxyProviders.at("airport").filter, "港");
    EXPECT_TRUE(overrides.dnsOverrideKeys.contains(models::DnsOverrideKey::Enable));
    // The proxy name after the # of a DNS server is a reference too and follows the rename of HK.
    EXPECT_EQ(records::textOf(overrides.dns.nameserver), "[https://dns.example/dns-query#HK-01]");
    EXPECT_EQ(overrides.tunOverrideKeys.size(), 2u);
    // The older sniffer keys arrive in their current form rather than being dropped.
    EXPECT_TRUE(overrides.snifferOverrideKeys.contains(models::SnifferOverrideKey::SniffTls));
    EXPECT_EQ(records::textOf(overrides.sniffer.sniff.at("TLS").ports), "[443]");
}

// A configuration as the core reads it: escapes a common dumper writes, the older boolean
// words in boolean fields, listener keys, and keys the custom profile cannot hold.
TEST(CustomProfileImport, ReadsWhatTheCoreReadsAndNamesWhatItLeavesOut)
{
    const CustomProfileImport result = import(R"(
proxies:
  - {name: "HK\_01", type: ss, server: a.example, port: 8388, cipher: aes-128-gcm, password: p,
     udp: yes}
proxy-groups:
  - {name: Proxy, type: select, proxies: ["HK\_01"], interface-name: en0, routing-mark: 6666,
     lazy: No}
proxy-providers:
  fresh:
    type: http
    url: https://sub.example/b
    override: {skip-cert-verify: YES, name-cert-verify: true, down: 50 Mbps, up: 10 Mbps,
               dialer-proxy: Proxy}
dns:
  enable: yes
  ipv6: Off
  listen: 0.0.0.0:53
ntp: {enable: on, write-to-system: true}
)");
    ASSERT_EQ(result.proxies.size(), 1u);
    EXPECT_EQ(result.proxies[0]["name"], "HK\u00A001");
    EXPECT_EQ(result.proxies[0]["udp"], true);
    ASSERT_EQ(result.proxyGroups.size(), 1u);
    EXPECT_EQ(result.proxyGroups[0].proxies, std::vector<std::string>{"HK\u00A001"});
    // The default of true makes an absent lazy fail, so this proves that No was read as false.
    EXPECT_FALSE(result.proxyGroups[0].lazy.value_or(true));

    const auto& overrides = result.overrides;
    EXPECT_TRUE(overrides.dnsOverrideKeys.contains(models::DnsOverrideKey::Enable));
    EXPECT_TRUE(overrides.dns.enable);
    // Off must set the override key as well as the value; without the key, a false that was asked
    // for could not be told from one never given.
    EXPECT_TRUE(overrides.dnsOverrideKeys.contains(models::DnsOverrideKey::Ipv6));
    EXPECT_FALSE(overrides.dns.ipv6);
    EXPECT_FALSE(overrides.dnsOverrideKeys.contains(models::DnsOverrideKey::Listen));
    EXPECT_FALSE(overrides.ntpOverrideKeys.contains(models::NtpOverrideKey::WriteToSystem));
    EXPECT_EQ(overrides.proxyProviders.at("fresh").override.skipCertVerify, true);
    // Left-out DNS and NTP keys go into one warning sentence, while those of groups and providers
    // are listed with their full paths in keysLeftOut.
    EXPECT_EQ(result.warning,
              "Left out of the downloaded profile: dns.listen, ntp.write-to-system");
    EXPECT_EQ(records::textOf(result.keysLeftOut),
              "[proxy-groups.Proxy.interface-name, proxy-groups.Proxy.routing-mark, "
              "proxy-providers.fresh.override.name-cert-verify, "
              "proxy-providers.fresh.override.down, proxy-providers.fresh.override.up, "
              "proxy-providers.fresh.override.dialer-proxy]");
}

TEST(CustomProfileImport, StopsAtTheFirstUnreadableEntry)
{
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // The three parts of the text are the kind of issue, the entry concerned and a detail. A rule
    // is quoted as its whole line and a group by its name. A text whose sole section is tun counts
    // as unreadable, like an empty one.
    const Case cases[] = {
        {"unknown rule type", "rules:\n  - DOMAIN,a.example,DIRECT\n  - FOO,bar,DIRECT\n",
         "CustomImportException(ruleType, FOO,bar,DIRECT, )"},
        {"list at the top", "- proxies", "CustomImportException(unreadable, , )"},
        {"empty", "", "CustomImportException(unreadable, , )"},
        {"only tun", "tun: {enable: true}", "CustomImportException(unreadable, , )"},
        {"not YAML", "proxies: [", "CustomImportException(unreadable, , )"},
        {"not UTF-8", "proxies: [\xff]", "CustomImportException(unreadable, , )"},
        {"bad group", "proxy-groups: [{name: G, type: smart}]",
         "CustomImportException(entry, G, `smart` is not one of the supported values: select, "
         "url-test, fallback, load-balance, relay)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)import(c.text);
            // Without this a text that imports without error would pass the test unnoticed.
            ADD_FAILURE() << "imported";
        } catch (const CustomImportException& error) {
            EXPECT_EQ(error.toString(), c.expected);
        }
    }
}

} // namespace
