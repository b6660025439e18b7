/*
 * Checks the DNS settings from a profile's YAML or JSON to the map handed to the core. Reading
 * fills in defaults and is strict about types; writing yields either the full section or just the
 * overridden keys, which are then merged into a profile's own section. Server entries and policies
 * can also name proxies and rule sets, so the later tests collect those references and rename
 * them. Renaming returns a new value and appends to a caller's list of warnings.
 */
#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/dns_server_names.h"
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using records::Json;
using enum DnsOverrideKey;

// A profile's DNS section as users write it: an anchor shared by two policies, a flow map,
// rule-set keys, servers dialled through proxies with fragments.
constexpr const char* kProfileDns = R"(
enable: true
ipv6: false
enhanced-mode: fake-ip
fake-ip-filter-mode: rule
fake-ip-filter:
  - RULE-SET,private,fake-ip
  - AND,((RULE-SET,cn),(NETWORK,UDP)),real-ip
  - MATCH,fake-ip
default-nameserver: [223.5.5.5, 119.29.29.29]
nameserver:
  - 'https://dns.alidns.com/dns-query#🇭🇰 Hong Kong&h3=true'
  - ts://exit-node/dns
  - tls://1.1.1.1:853
proxy-server-nameserver: ['tls://8.8.8.8#Proxy%20A']
nameserver-policy: &policy
  'rule-set:cn,private': 'https://doh.pub/dns-query, tls://223.5.5.5#DIRECT'
  'geosite:openai': tls://8.8.8.8#🇺🇸%20US-01&ecs=1.1.1.0/24
  '+.corp.example': 10.0.0.53; 10.0.0.54
proxy-server-nameserver-policy:
  <<: *policy
  'rule-set:ads': rcode://success
fallback-filter: {geoip: true, geoip-code: CN, ipcidr: [240.0.0.0/4]}
)";

// Goes through the real YAML reader, so the anchor and the merge key are already resolved:
// proxyServerNameserverPolicy holds the entries of the shared policy plus its own.
Dns profileDns()
{
    return Dns::fromJson(records::readYaml(kProfileDns));
}

TEST(Dns, ReadsAnEmptyMapAsTheDefaults)
{
    const Dns dns = Dns::fromJson(Json::object());
    EXPECT_EQ(dns, Dns{});
    EXPECT_FALSE(dns.enable);
    // These flags are on by default, unlike enable, so a missing key must not be read as false.
    EXPECT_TRUE(dns.useHosts && dns.useSystemHosts && dns.fallbackFilter.geoip);
    EXPECT_EQ(dns.ipv6Timeout, 100);
    EXPECT_EQ(dns.cacheMaxSize, 4096);
    EXPECT_EQ(dns.fakeIpTtl, 1);
    EXPECT_EQ(dns.enhancedMode, DnsMode::RedirHost);
    EXPECT_EQ(dns.fakeIpRange, "198.18.0.1/16");
    EXPECT_EQ(dns.defaultNameserver.size(), 4u);
    EXPECT_EQ(dns.nameserver.size(), 2u);
    EXPECT_EQ(dns.nameserver[0].rfind("https://", 0), 0u);
    EXPECT_EQ(dns.nameserver[1].rfind("tls://", 0), 0u);
    // Null and an empty map both give the default filter, the same as leaving the key out.
    EXPECT_EQ(Dns::fromJson(Json::parse(R"({"fallback-filter":null})")).fallbackFilter,
              FallbackFilter{});
    EXPECT_EQ(Dns::fromJson(Json::parse(R"({"fallback-filter":{}})")).fallbackFilter,
              FallbackFilter{});
}

TEST(Dns, WritesEveryKeyInFieldOrder)
{
    const Json json = Dns{}.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The fallback filter counts as one key here, since its five members are written as a nested
    // map.
    EXPECT_EQ(keys.size(), 27u);
    EXPECT_EQ(keys.front(), "enable");
    EXPECT_EQ(keys[3], "prefer-h3");
    EXPECT_EQ(keys.back(), "fallback-filter");
    EXPECT_EQ(json["enhanced-mode"], "redir-host");
    EXPECT_EQ(json["fallback-filter"].dump(),
              R"({"geoip":true,"geoip-code":"","geosite":[],"ipcidr":[],"domain":[]})");
}

TEST(Dns, ReadsNumbersTruncatedAndRejectsWrongValues)
{
    // The fraction is cut off, not rounded: 250.9 becomes 250.
    EXPECT_EQ(Dns::fromJson(Json::parse(R"({"ipv6-timeout":250.9})")).ipv6Timeout, 250);
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // Values must match exactly, including case and hyphens: "LRU" is refused although "lru" is
    // supported. The message lists what would have been accepted.
    const Case cases[] = {
        {"unknown mode", R"({"enhanced-mode":"fakeip"})",
         "`fakeip` is not one of the supported values: normal, fake-ip, redir-host, hosts"},
        {"unknown filter mode", R"({"fake-ip-filter-mode":"deny"})",
         "`deny` is not one of the supported values: blacklist, whitelist, rule"},
        {"unknown cache", R"({"cache-algorithm":"LRU"})",
         "`LRU` is not one of the supported values: lru, arc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)Dns::fromJson(Json::parse(c.json));
            // Reached only when nothing was thrown; without it, a value that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "read succeeded";
        } catch (const records::ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Nothing is converted between types here: "true" is not a boolean, "100" is not a number, and
    // a single server is not a list. A policy value must be text too, even when it names several
    // servers.
    const char* wrongTypes[] = {
        R"({"enable":"true"})",
        R"({"nameserver":"tls://1.1.1.1"})",
        R"({"nameserver":[1]})",
        R"({"nameserver-policy":{"a":["b"]}})",
        R"({"fallback-filter":[]})",
        R"({"ipv6-timeout":"100"})",
        R"({"fallback-filter":{"geoip":1}})",
    };
    for (const char* json : wrongTypes) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)Dns::fromJson(Json::parse(json)), records::JsonTypeError);
    }
}

TEST(Dns, SplitsPolicyValuesIntoServerListsForTheCore)
{
    struct Case {
        const char* value;
        Json expected;
    };
    // Commas, semicolons and spaces all separate servers, and empty parts do not count. A list
    // appears only with two or more servers: "a," has just one, so the text stays exactly as
    // written, comma included.
    const Case cases[] = {
        {"tls://1.1.1.1", "tls://1.1.1.1"},
        {"a, b", Json::array({"a", "b"})},
        {"a;b c", Json::array({"a", "b", "c"})},
        {"a,", "a,"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(splitPolicyValues(DnsPolicy{{"k", c.value}})["k"], c.expected);
    }
    Dns dns;
    // "z" comes before "y" on purpose: policies keep the order they were entered in, not a sorted
    // one.
    dns.nameserverPolicy = {{"z", "a b"}, {"y", "c"}};
    const Json core = dns.toCoreJson();
    EXPECT_EQ(core["nameserver-policy"].dump(), R"({"z":["a","b"],"y":"c"})");
    EXPECT_EQ(core.size(), 27u);
}

TEST(Dns, BuildsTheOverrideMapOfTheOverriddenKeys)
{
    // The default nameserver list has two entries, so both lists must be cleared to test how empty
    // ones are handled.
    Dns empty;
    empty.fallback.clear();
    empty.nameserver.clear();
    struct Case {
        const char* name;
        Dns dns;
        OverrideKeySet<DnsOverrideKey> keys;
        KeepEmpty keepEmpty;
        const char* expected;
    };
    // A nested key creates the fallback-filter map with only the chosen member in it.
    // KeepEmpty::Yes keeps empty lists and policies, with one exception: an empty nameserver is
    // left out in both modes. The order of the keys given does not matter: PreferH3 before
    // UseHosts still writes use-hosts first.
    const Case cases[] = {
        {"nested filter key",
         Dns{},
         {FallbackFilterGeoip},
         KeepEmpty::No,
         R"({"fallback-filter":{"geoip":true}})"},
        {"empty lists dropped", empty, {Fallback, Nameserver}, KeepEmpty::No, "{}"},
        {"keep-empty never sends an empty nameserver",
         empty,
         {Fallback, Nameserver},
         KeepEmpty::Yes,
         R"({"fallback":[]})"},
        {"empty policy dropped",
         Dns{},
         {Enable, NameserverPolicy},
         KeepEmpty::No,
         R"({"enable":false})"},
        {"empty policy kept",
         Dns{},
         {Enable, NameserverPolicy},
         KeepEmpty::Yes,
         R"({"enable":false,"nameserver-policy":{}})"},
        {"key order is the key enumeration's",
         Dns{},
         {PreferH3, UseHosts},
         KeepEmpty::No,
         R"({"use-hosts":true,"prefer-h3":false})"},
        {"policies in the core form",
         profileDns(),
         {NameserverPolicy},
         KeepEmpty::No,
         R"({"nameserver-policy":{"rule-set:cn,private":["https://doh.pub/dns-query","tls://223.5.5.5#DIRECT"],"geosite:openai":"tls://8.8.8.8#🇺🇸%20US-01&ecs=1.1.1.0/24","+.corp.example":["10.0.0.53","10.0.0.54"]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the dumped text makes the order of keys part of the check; parsing the
        // expected value first only evens out its formatting.
        EXPECT_EQ(c.dns.toCoreMap(c.keys, c.keepEmpty).dump(), Json::parse(c.expected).dump());
    }
}

TEST(Dns, MergesOverridesIntoAProfileSection)
{
    // The fallback filter is merged member by member, so geoip changes while the profile's ipcidr
    // stays. Lists are replaced whole: ["a"] becomes ["b"], not ["a","b"].
    const Json raw = Json::parse(
        R"({"enable":true,"nameserver":["a"],"fallback-filter":{"geoip":false,"ipcidr":["x"]}})");
    const Json overrides = Json::parse(R"({"fallback-filter":{"geoip":true},"nameserver":["b"]})");
    EXPECT_EQ(
        mergeDnsOverrides(raw, overrides).dump(),
        R"({"enable":true,"nameserver":["b"],"fallback-filter":{"geoip":true,"ipcidr":["x"]}})");
    // A fallback-filter that is not a map has nothing to merge into, so the override takes its
    // place.
    EXPECT_EQ(mergeDnsOverrides(Json::parse(R"({"fallback-filter":"bad"})"), overrides).dump(),
              R"({"fallback-filter":{"geoip":true},"nameserver":["b"]})");
}

TEST(DnsServerNames, FindsProxiesInEndpointsAndFragments)
{
    struct Case {
        const char* entry;
        std::vector<std::string> names;
    };
    // In the fragment, a part with "=" is an option and a part without one is a proxy name; when
    // there are several, the last wins, so "a&b&c=1" gives b. For ts and tailscale entries the
    // host names a proxy as well, whatever the case of the scheme. Names are percent-decoded, but
    // a broken escape such as "%zz" leaves the text as it is.
    const Case cases[] = {
        {"tls://192.0.2.1#Proxy A&h3=true", {"Proxy A"}},
        {"tls://192.0.2.1#PROXY%20A&disable-ipv6=true", {"PROXY A"}},
        {"https://dns.alidns.com/dns-query#🇭🇰 Hong Kong&h3=true", {"🇭🇰 Hong Kong"}},
        {"ts://exit-node/dns", {"exit-node"}},
        {"TailScale://node%2F1?x=1#Relay", {"node/1", "Relay"}},
        {"tailscale://", {}},
        {"://exit-node", {}},
        {"tls://1.1.1.1#h3=true", {}},
        {"tls://1.1.1.1#a&b&c=1", {"b"}},
        {"tls://1.1.1.1#bad%zzname", {"bad%zzname"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(proxyNamesOfServer(c.entry), c.names);
    }
}

TEST(DnsServerNames, RenamesSoThatTheEntryReadsBackTheNewName)
{
    struct Case {
        const char* entry;
        const char* oldName;
        const char* newName;
        const char* expected;
        bool warns;
    };
    // New names are percent-encoded so that separators inside them cannot split the entry: "B,C"
    // becomes "B%2CC". A name with "&" or "=" is refused in a fragment: the entry stays unchanged
    // and a warning is added. Where host and fragment hold the same name, as in the et entry, both
    // change. "h3=true" is an option, not a name, so asking to rename it does nothing and gives no
    // warning.
    const Case cases[] = {
        {"tls://192.0.2.1#PROXY%20A&disable-ipv6=true", "PROXY A", "B,C",
         "tls://192.0.2.1#B%2CC&disable-ipv6=true", false},
        {"tls://192.0.2.1#A&h3=true", "A", "50% off; now",
         "tls://192.0.2.1#50%25%20off%3B%20now&h3=true", false},
        {"ts://exit-node/dns", "exit-node", "node #1/a?b", "ts://node%20%231%2Fa%3Fb/dns", false},
        {"et://n1?x=1#n1", "n1", "m,1;2", "et://m%2C1%3B2?x=1#m%2C1%3B2", false},
        {"tls://192.0.2.1#A&h3=true", "A", "x&y", "tls://192.0.2.1#A&h3=true", true},
        {"tls://192.0.2.1#A", "A", "k=v", "tls://192.0.2.1#A", true},
        {"tls://192.0.2.1#h3=true", "h3=true", "B", "tls://192.0.2.1#h3=true", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + std::string(" -> ") + c.newName);
        std::vector<std::string> warnings;
        const std::string renamed =
            renameProxyInServer(c.entry, {{c.oldName, c.newName}}, warnings);
        EXPECT_EQ(renamed, c.expected);
        EXPECT_EQ(warnings.size(), c.warns ? 1u : 0u);
        // Reading the result back ties renaming to proxyNamesOfServer: the encoding is only right
        // if the parser finds the new name again. Unchanged entries have no new name to find.
        if (!c.warns && renamed != c.entry) {
            const auto names = proxyNamesOfServer(renamed);
            EXPECT_NE(std::find(names.begin(), names.end(), c.newName), names.end());
        }
    }
}

TEST(Dns, CollectsReferencesOfOverriddenKeysOnly)
{
    const Dns dns = profileDns();
    EXPECT_TRUE(dns.referencedRuleSets({}).empty());
    // Both policies contain cn and private through the shared anchor, yet each name is reported
    // once.
    EXPECT_EQ(dns.referencedRuleSets({NameserverPolicy, ProxyServerNameserverPolicy}).values(),
              (std::vector<std::string>{"cn", "private", "ads"}));
    // Rule mode only counts when the mode itself is overridden.
    EXPECT_EQ(dns.referencedRuleSets({FakeIpFilter, FakeIpFilterMode}).values(),
              (std::vector<std::string>{"private", "cn"}));
    EXPECT_TRUE(dns.referencedRuleSets({FakeIpFilter}).empty());

    EXPECT_EQ(dns.referencedProxyNames({Nameserver, ProxyServerNameserver}).values(),
              (std::vector<std::string>{"🇭🇰 Hong Kong", "exit-node", "Proxy A"}));
    // DIRECT is returned like any other name, so a caller that wants only the user's own proxies
    // has to filter it out.
    EXPECT_EQ(dns.referencedProxyNames({NameserverPolicy}).values(),
              (std::vector<std::string>{"DIRECT", "🇺🇸 US-01"}));
}

TEST(Dns, RenamesRuleSetsWithoutLosingPolicyEntries)
{
    Dns dns = profileDns();
    // Renaming adblock to ads meets an existing rule-set:ads key, so the two entries have to be
    // merged. "my:set" has a colon inside the name, and geosite:cn shares its text with a renamed
    // rule set without being one.
    dns.nameserverPolicy = {{"rule-set:ads", "tls://1.1.1.1"},
                            {"geosite:cn", "a"},
                            {"rule-set:adblock", "tls://1.1.1.1; tls://9.9.9.9"},
                            {"rule-set:my:set", "b"}};
    std::vector<std::string> warnings;
    const Dns renamed =
        dns.renameRuleSets({{"adblock", "ads"}, {"cn", "china"}, {"my:set", "mine"}}, warnings);
    EXPECT_EQ(
        records::encodeJson(renamed.nameserverPolicy).dump(),
        R"({"rule-set:ads":"tls://1.1.1.1, tls://9.9.9.9","geosite:cn":"a","rule-set:mine":"b"})");
    // Only the merge in nameserver-policy warns; the other renames have no clash.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("nameserver-policy"), std::string::npos);
    EXPECT_EQ(renamed.fakeIpFilter,
              (std::vector<std::string>{"RULE-SET,private,fake-ip",
                                        "AND,((RULE-SET,china),(NETWORK,UDP)),real-ip",
                                        "MATCH,fake-ip"}));
    // One key can list several rule sets, and only the matching member changes: private stays
    // beside china.
    EXPECT_EQ(renamed.proxyServerNameserverPolicy.entries().front().first,
              "rule-set:china,private");

    Dns fakeIp;
    // Both spellings are renamed, the RULE-SET rule and the rule-set: prefix with a list, here
    // with the filter mode left at its default.
    fakeIp.fakeIpFilter = {"RULE-SET,cn,fake-ip", "rule-set:cn,ads", "+.lan"};
    EXPECT_EQ(fakeIp.renameRuleSets({{"cn", "china"}}, warnings).fakeIpFilter,
              (std::vector<std::string>{"RULE-SET,china,fake-ip", "rule-set:china,ads", "+.lan"}));
}

TEST(Dns, RenamesProxiesInServersAndPolicyValues)
{
    const Dns dns = profileDns();
    std::vector<std::string> warnings;
    // A rename that matches nothing must leave the policies exactly as they were, separators
    // included.
    const Dns untouched = dns.renameProxies({{"nobody", "x"}}, warnings);
    EXPECT_EQ(records::encodeJson(untouched.nameserverPolicy),
              records::encodeJson(dns.nameserverPolicy));

    const Dns renamed = dns.renameProxies(
        {{"🇭🇰 Hong Kong", "HK 01"}, {"exit-node", "edge"}, {"Proxy A", "B"}, {"🇺🇸 US-01", "US 02"}},
        warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(renamed.nameserver[0], "https://dns.alidns.com/dns-query#HK%2001&h3=true");
    EXPECT_EQ(renamed.nameserver[1], "ts://edge/dns");
    EXPECT_EQ(renamed.proxyServerNameserver[0], "tls://8.8.8.8#B");
    // Only the name in the fragment changes; the ecs option after it is carried over.
    EXPECT_EQ(*renamed.nameserverPolicy.find("geosite:openai"),
              "tls://8.8.8.8#US%2002&ecs=1.1.1.0/24");
    // This value names no proxy, so it keeps its semicolon instead of being split and joined again
    // with commas.
    EXPECT_EQ(*renamed.nameserverPolicy.find("+.corp.example"), "10.0.0.53; 10.0.0.54");
}

} // namespace
} // namespace models
