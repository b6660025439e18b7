#pragma once

#include "app/models/quelt_config/override_key.h"

namespace models {

// The DNS keys a user can override. The declaration order, which orders the override map,
// differs from the field order of Dns.
enum class DnsOverrideKey {
    Enable,
    Listen,
    ListenRoutingMark,
    UseHosts,
    UseSystemHosts,
    Ipv6,
    Ipv6Timeout,
    RespectRules,
    PreferH3,
    CacheAlgorithm,
    CacheMaxSize,
    EnhancedMode,
    FakeIpRange,
    FakeIpRange6,
    FakeIpFilter,
    FakeIpFilterMode,
    FakeIpTtl,
    DefaultNameserver,
    NameserverPolicy,
    Nameserver,
    Fallback,
    FallbackLazyQuery,
    ProxyServerNameserver,
    ProxyServerNameserverPolicy,
    DirectNameserver,
    DirectNameserverFollowPolicy,
    FallbackFilterGeoip,
    FallbackFilterGeoipCode,
    FallbackFilterGeosite,
    FallbackFilterIpcidr,
    FallbackFilterDomain,
};

constexpr auto wireTable(DnsOverrideKey)
{
    using enum DnsOverrideKey;
    return records::wires<DnsOverrideKey>({
        {Enable, "enable"},
        {Listen, "listen"},
        {ListenRoutingMark, "listen-routing-mark"},
        {UseHosts, "use-hosts"},
        {UseSystemHosts, "use-system-hosts"},
        {Ipv6, "ipv6"},
        {Ipv6Timeout, "ipv6-timeout"},
        {RespectRules, "respect-rules"},
        {PreferH3, "prefer-h3"},
        {CacheAlgorithm, "cache-algorithm"},
        {CacheMaxSize, "cache-max-size"},
        {EnhancedMode, "enhanced-mode"},
        {FakeIpRange, "fake-ip-range"},
        {FakeIpRange6, "fake-ip-range6"},
        {FakeIpFilter, "fake-ip-filter"},
        {FakeIpFilterMode, "fake-ip-filter-mode"},
        {FakeIpTtl, "fake-ip-ttl"},
        {DefaultNameserver, "default-nameserver"},
        {NameserverPolicy, "nameserver-policy"},
        {Nameserver, "nameserver"},
        {Fallback, "fallback"},
        {FallbackLazyQuery, "fallback-lazy-query"},
        {ProxyServerNameserver, "proxy-server-nameserver"},
        {ProxyServerNameserverPolicy, "proxy-server-nameserver-policy"},
        {DirectNameserver, "direct-nameserver"},
        {DirectNameserverFollowPolicy, "direct-nameserver-follow-policy"},
        {FallbackFilterGeoip, "fallback-filter.geoip"},
        {FallbackFilterGeoipCode, "fallback-filter.geoip-code"},
        {FallbackFilterGeosite, "fallback-filter.geosite"},
        {FallbackFilterIpcidr, "fallback-filter.ipcidr"},
        {FallbackFilterDomain, "fallback-filter.domain"},
    });
}

constexpr auto overrideKeyNames(DnsOverrideKey)
{
    return OverrideKeyNames<DnsOverrideKey, 31>{"DnsOverrideKey",
                                                {"enable",
                                                 "listen",
                                                 "listenRoutingMark",
                                                 "useHosts",
                                                 "useSystemHosts",
                                                 "ipv6",
                                                 "ipv6Timeout",
                                                 "respectRules",
                                                 "preferH3",
                                                 "cacheAlgorithm",
                                                 "cacheMaxSize",
                                                 "enhancedMode",
                                                 "fakeIpRange",
                                                 "fakeIpRange6",
                                                 "fakeIpFilter",
                                                 "fakeIpFilterMode",
                                                 "fakeIpTtl",
                                                 "defaultNameserver",
                                                 "nameserverPolicy",
                                                 "nameserver",
                                                 "fallback",
                                                 "fallbackLazyQuery",
                                                 "proxyServerNameserver",
                                                 "proxyServerNameserverPolicy",
                                                 "directNameserver",
                                                 "directNameserverFollowPolicy",
                                                 "fallbackFilterGeoip",
                                                 "fallbackFilterGeoipCode",
                                                 "fallbackFilterGeosite",
                                                 "fallbackFilterIpcidr",
                                                 "fallbackFilterDomain"}};
}

} // namespace models
