/*
 * Checks how YAML typed by a user becomes an override: the settings it yields and the set of keys
 * it sets. Each extract function starts from the current settings, so values the text does not
 * mention carry over, and the keys record what the text named. Nested maps and dotted keys lead to
 * the same override keys. A text of the wrong shape raises OverrideFormatError, while errors from
 * the YAML parser and from reading values pass through under their own types.
 */
#include "app/models/quelt_config/override_extraction.h"
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

namespace {

using models::DnsOverrideKey;
using models::NtpOverrideKey;
using models::OverrideKeySet;
using models::SnifferOverrideKey;
using records::Json;

TEST(OverrideExtraction, EmptyTextChangesNothing)
{
    models::Ntp ntp;
    ntp.server = "ntp.example";
    // A text with only a comment has no content either and counts as an empty map, not as a wrong
    // shape.
    for (const char* text : {"", "# nothing set yet\n"}) {
        SCOPED_TRACE(text);
        const auto [keys, read] = models::extractNtpOverride(ntp, text);
        EXPECT_TRUE(keys.empty());
        EXPECT_EQ(read, ntp);
    }
    // The DNS function returns the settings first and the keys second, the reverse of the NTP and
    // sniffer functions. Mind the order when unpacking the result.
    const auto [dns, dnsKeys] = models::extractDnsOverride(models::Dns{}, "");
    EXPECT_EQ(dns, models::Dns{});
    EXPECT_TRUE(dnsKeys.empty());
}

TEST(OverrideExtraction, KeysFollowTheOrderOfTheText)
{
    models::Ntp ntp;
    ntp.dialerProxy = "🚀 节点选择";
    // Port is written before enable, and the keys must come back that way round. The dialer proxy
    // is not in the text, so it keeps its current value.
    const auto [keys, read] = models::extractNtpOverride(ntp, "port: 1123\nenable: true\n");
    EXPECT_EQ(keys.values(), (std::vector{NtpOverrideKey::Port, NtpOverrideKey::Enable}));
    models::Ntp expected = ntp;
    expected.port = 1123;
    expected.enable = true;
    EXPECT_EQ(read, expected);
}

TEST(OverrideExtraction, MergesNestedFallbackFilterValues)
{
    models::Dns dns;
    dns.nameserverPolicy.set("geosite:cn", "a;b");
    dns.fallbackFilter.ipcidr = {"240.0.0.0/4"};
    // The nested fallback-filter gets its members from a merge key, while domain arrives through a
    // dotted key at the top level. Both feed the same filter, and the keys name its members one by
    // one rather than the filter as a whole.
    const auto [read, keys] = models::extractDnsOverride(dns, R"(
enable: true
enhanced-mode: fake-ip
nameserver: &servers
  - https://dns.example/dns-query#🇯🇵%20Japan&h3=true
  - tls://1.1.1.1
nameserver-policy:
  "rule-set:cn,private": [223.5.5.5, tls://1.12.12.12]
  "+.corp.example": 10.0.0.53
  "geosite:cn": a;b
fallback: *servers
fallback-filter:
  <<: {geoip: false, geoip-code: CN}
fallback-filter.domain: ['+.google.com']
)");
    EXPECT_EQ(keys.values(),
              (std::vector{DnsOverrideKey::Enable, DnsOverrideKey::EnhancedMode,
                           DnsOverrideKey::Nameserver, DnsOverrideKey::NameserverPolicy,
                           DnsOverrideKey::Fallback, DnsOverrideKey::FallbackFilterGeoip,
                           DnsOverrideKey::FallbackFilterGeoipCode,
                           DnsOverrideKey::FallbackFilterDomain}));
    // fallback is an alias of the nameserver list, so both must hold the same servers.
    EXPECT_EQ(read.fallback, read.nameserver);
    EXPECT_EQ(read.fallbackFilter.geoipCode, "CN");
    EXPECT_TRUE(read.enable);
    EXPECT_EQ(read.enhancedMode, models::DnsMode::FakeIp);
    // A policy value given as a list is stored as one text joined by ", ". The value "a;b" below
    // was already text and keeps its own separator.
    EXPECT_EQ(read.nameserverPolicy.at("rule-set:cn,private"), "223.5.5.5, tls://1.12.12.12");
    EXPECT_EQ(read.nameserverPolicy.at("+.corp.example"), "10.0.0.53");
    EXPECT_EQ(read.nameserverPolicy.at("geosite:cn"), "a;b");
    EXPECT_FALSE(read.fallbackFilter.geoip);
    // ipcidr is not in the text, so the current value survives the changes to its neighbours.
    EXPECT_EQ(read.fallbackFilter.ipcidr, (std::vector<std::string>{"240.0.0.0/4"}));
    EXPECT_EQ(read.fallbackFilter.domain, (std::vector<std::string>{"+.google.com"}));
}

TEST(OverrideExtraction, StoresCurrentPolicyValuesInTheirJoinedForm)
{
    models::Dns dns;
    dns.nameserverPolicy.set("geosite:cn", "a;b");
    // The text sets only ipv6, yet the current policy value is rewritten from "a;b" to "a, b": it
    // is split into servers and joined again. Comparing the policies before and after can
    // therefore show a difference that no override key explains.
    const auto [read, keys] = models::extractDnsOverride(dns, "ipv6: true");
    EXPECT_EQ(read.nameserverPolicy.at("geosite:cn"), "a, b");
    // Scalars are turned into text on the way: 1 and true inside a list, and 53 standing alone.
    EXPECT_EQ(models::joinPolicyValues(Json{{"x", {"a", 1, true}}, {"y", 53}}),
              (Json{{"x", "a, 1, true"}, {"y", "53"}}));
    // Anything other than a map is returned as it came, which leaves the type error to the code
    // that reads it.
    EXPECT_EQ(models::joinPolicyValues(Json::array({"a"})), Json::array({"a"}));
}

TEST(OverrideExtraction, ReadsSnifferProtocolsByTheirUpperCaseNames)
{
    models::Sniffer sniffer;
    // The TLS entry has its second member set and the ssh entry uses a name outside the three
    // protocols, so the test can show that the first is reset and the second dropped.
    sniffer.sniff.set("TLS", models::SnifferConfig{{"443"}, true});
    sniffer.sniff.set("ssh", models::SnifferConfig{{"22"}, std::nullopt});
    // Names inside the sniff map are upper-cased before use, so "tls" sets TLS. QUIC has no value
    // and reads as a default entry, but still counts as overridden.
    const auto [keys, read] = models::extractSnifferOverride(
        sniffer, "sniff:\n  tls:\n    ports: [443, 8443]\n  QUIC:\n");
    EXPECT_EQ(keys.values(),
              (std::vector{SnifferOverrideKey::SniffTls, SnifferOverrideKey::SniffQuic}));
    // The whole TLS entry is replaced; the current form holds exactly the three protocols.
    EXPECT_EQ(read.sniff.entries().size(), 3u);
    EXPECT_EQ(read.sniff.at("TLS"), (models::SnifferConfig{{"443", "8443"}, std::nullopt}));
    EXPECT_EQ(read.sniff.at("QUIC"), models::SnifferConfig{});
    // HTTP is in neither the text nor the current settings; it is filled in with a default entry
    // and is not among the keys.
    EXPECT_EQ(read.sniff.at("HTTP"), models::SnifferConfig{});
    EXPECT_FALSE(read.sniff.contains("ssh"));

    const auto [dottedKeys, dotted] =
        models::extractSnifferOverride(sniffer, "sniff.HTTP: {ports: ['80', 8080-8880]}");
    EXPECT_EQ(dottedKeys.values(), std::vector{SnifferOverrideKey::SniffHttp});
    EXPECT_EQ(dotted.sniff.at("HTTP").ports, (std::vector<std::string>{"80", "8080-8880"}));
    // With only HTTP named, TLS keeps its whole entry, including the second member.
    EXPECT_EQ(dotted.sniff.at("TLS"), (models::SnifferConfig{{"443"}, true}));
}

TEST(OverrideExtraction, RefusesTextsOfTheWrongShape)
{
    struct Case {
        const char* name;
        const char* section;
        const char* text;
        const char* message;
    };
    // The message for ssh says sniff.SSH because the name is upper-cased before it is looked up. A
    // dotted key is looked up as written, so sniff.tls is refused where sniff.TLS would match.
    const Case cases[] = {
        {"unknown DNS key", "dns", "nameservers: [a]", "Unknown DNS key: nameservers"},
        {"DNS list", "dns", "- enable: true", "The override must be a map of DNS keys"},
        {"DNS scalar", "dns", "true", "The override must be a map of DNS keys"},
        {"filter not a map", "dns", "fallback-filter: true", "fallback-filter must be a map"},
        {"sniff scalar", "sniffer", "sniff: tls", "sniff must be a map"},
        {"unknown protocol", "sniffer", "sniff: {ssh: {ports: [22]}}",
         "Unknown sniffer key: sniff.SSH"},
        {"dotted key is not normalised", "sniffer", "sniff.tls: {ports: [443]}",
         "Unknown sniffer key: sniff.tls"},
        {"unknown NTP key", "ntp", "servers: x", "Unknown NTP key: servers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Copied into a std::string so that == compares the text and not two pointers.
            const std::string section = c.section;
            if (section == "dns")
                (void)models::extractDnsOverride(models::Dns{}, c.text);
            else if (section == "sniffer")
                (void)models::extractSnifferOverride(models::Sniffer{}, c.text);
            else
                (void)models::extractNtpOverride(models::Ntp{}, c.text);
            ADD_FAILURE() << "accepted";
        } catch (const models::OverrideFormatError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(OverrideExtraction, PassesOnParserAndTypeErrors)
{
    // An unclosed list fails in the parser, before any key is looked at.
    EXPECT_THROW((void)models::extractNtpOverride(models::Ntp{}, "enable: [true"),
                 records::YamlError);
    // The text must be a single YAML document; a second one after "---" is an error, not ignored.
    EXPECT_THROW((void)models::extractNtpOverride(models::Ntp{}, "enable: true\n---\nport: 1\n"),
                 records::YamlError);
    // The key is known but its value has the wrong type or is no supported choice, so the errors
    // are those of reading a DNS section, not OverrideFormatError.
    EXPECT_THROW((void)models::extractDnsOverride(models::Dns{}, "nameserver: tls://1.1.1.1"),
                 records::JsonTypeError);
    EXPECT_THROW((void)models::extractDnsOverride(models::Dns{}, "enhanced-mode: fakeip"),
                 records::ArgumentError);
}

} // namespace
