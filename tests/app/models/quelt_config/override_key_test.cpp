#include "app/models/quelt_config/dns_override_key.h"
#include "app/models/quelt_config/ntp_override_key.h"
#include "app/models/quelt_config/sniffer_override_key.h"

#include <gtest/gtest.h>

namespace models {
namespace {

using records::Json;

TEST(OverrideKeySet, ReadsKnownNamesOnceInListOrder)
{
    const auto keys =
        readOverrideKeys<NtpOverrideKey>(Json::parse(R"(["port","enable","bogus",3,"enable"])"));
    EXPECT_EQ(keys.values(), (std::vector{NtpOverrideKey::Port, NtpOverrideKey::Enable}));
    EXPECT_EQ(readOverrideKeys<NtpOverrideKey>(Json::parse(R"(["Enable"])")).size(), 0u);
    EXPECT_THROW((void)readOverrideKeys<NtpOverrideKey>(Json::parse(R"({"enable":true})")),
                 records::JsonTypeError);
}

TEST(OverrideKeySet, WritesWireNamesAndShowsEnumerationNames)
{
    const OverrideKeySet<NtpOverrideKey> keys{NtpOverrideKey::DialerProxy, NtpOverrideKey::Enable};
    EXPECT_EQ(records::encodeJson(keys), Json::parse(R"(["dialer-proxy","enable"])"));
    EXPECT_EQ(records::textOf(keys), "{NtpOverrideKey.dialerProxy, NtpOverrideKey.enable}");
    EXPECT_EQ(subKey(SnifferOverrideKey::SniffHttp), "HTTP");
    EXPECT_EQ(subKey(SnifferOverrideKey::Enable), "enable");
}

TEST(SelectOverrides, KeepsSelectedValuesInDeclarationOrder)
{
    const Json section = Json::parse(R"({
        "enable": false, "listen": "", "ipv6-timeout": 0, "nameserver": [],
        "prefer-h3": true, "use-hosts": null, "nameserver-policy": {},
        "fallback-filter": {"geoip": true, "geoip-code": "", "ipcidr": ["240.0.0.0/4"]}})");
    using enum DnsOverrideKey;
    struct Case {
        const char* name;
        OverrideKeySet<DnsOverrideKey> selected;
        OverrideKeySet<DnsOverrideKey> keepEmpty;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing selected", {}, {}, "{}"},
        {"false and zero are values",
         {Ipv6Timeout, Enable},
         {},
         R"({"enable":false,"ipv6-timeout":0})"},
        {"empty text, list and map left out", {Listen, Nameserver, NameserverPolicy}, {}, "{}"},
        {"keep-empty writes them",
         {NameserverPolicy, Listen},
         {NameserverPolicy, Listen},
         R"({"listen":"","nameserver-policy":{}})"},
        {"declaration order wins",
         {PreferH3, UseHosts},
         {},
         R"({"use-hosts":null,"prefer-h3":true})"},
        {"dotted keys share one nested map",
         {FallbackFilterIpcidr, FallbackFilterGeoipCode, FallbackFilterGeoip},
         {},
         R"({"fallback-filter":{"geoip":true,"ipcidr":["240.0.0.0/4"]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectOverrides(c.selected, section, c.keepEmpty).dump(),
                  Json::parse(c.expected).dump());
    }
}

TEST(SelectOverrides, FailsWhenANestedSectionIsNotAMap)
{
    const Json section = Json::parse(R"({"fallback-filter": ["geoip"]})");
    try {
        (void)selectOverrides(OverrideKeySet<DnsOverrideKey>{DnsOverrideKey::FallbackFilterGeoip},
                              section);
        FAIL() << "expected a type error";
    } catch (const records::JsonTypeError& error) {
        EXPECT_EQ(error.path(), "fallback-filter");
    }
}

} // namespace
} // namespace models
