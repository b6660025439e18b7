#pragma once

#include "app/models/quelt_config/dns_cache_algorithm.h"
#include "app/models/quelt_config/dns_mode.h"
#include "app/models/quelt_config/dns_override_key.h"
#include "app/models/quelt_config/dns_policy.h"
#include "app/models/quelt_config/fake_ip_filter_mode.h"
#include "app/models/quelt_config/fallback_filter.h"
#include "app/models/quelt_config/rename_map.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace models {

enum class KeepEmpty { No, Yes };

// The DNS section of the core configuration as the user edits it, in the settings overlay and
// in each profile's overrides.
struct Dns {
    bool enable = false;
    std::string listen;
    std::int64_t listenRoutingMark = 0;
    bool preferH3 = false;
    bool useHosts = true;
    bool useSystemHosts = true;
    bool respectRules = false;
    bool ipv6 = false;
    std::int64_t ipv6Timeout = 100; // milliseconds
    DnsCacheAlgorithm cacheAlgorithm = DnsCacheAlgorithm::Lru;
    std::int64_t cacheMaxSize = 4096;
    std::vector<std::string> defaultNameserver = {"223.5.5.5", "119.29.29.29", "1.1.1.1",
                                                  "8.8.8.8"};
    DnsMode enhancedMode = DnsMode::RedirHost;
    std::string fakeIpRange = "198.18.0.1/16";
    std::string fakeIpRange6;
    // The hosts of the operating system's connectivity check must resolve to real addresses.
    std::vector<std::string> fakeIpFilter = {"dns.msftncsi.com", "www.msftncsi.com",
                                             "www.msftconnecttest.com"};
    FakeIpFilterMode fakeIpFilterMode = FakeIpFilterMode::Blacklist;
    std::int64_t fakeIpTtl = 1;
    DnsPolicy nameserverPolicy;
    std::vector<std::string> nameserver = {"https://doh.pub/dns-query", "tls://223.5.5.5:853"};
    std::vector<std::string> fallback;
    bool fallbackLazyQuery = false;
    std::vector<std::string> proxyServerNameserver;
    DnsPolicy proxyServerNameserverPolicy;
    std::vector<std::string> directNameserver;
    bool directNameserverFollowPolicy = false;
    FallbackFilter fallbackFilter;

    static constexpr auto fields()
    {
        using records::field;
        return records::fields(
            "Dns", field("enable", &Dns::enable), field("listen", &Dns::listen),
            field("listenRoutingMark", "listen-routing-mark", &Dns::listenRoutingMark),
            field("preferH3", "prefer-h3", &Dns::preferH3),
            field("useHosts", "use-hosts", &Dns::useHosts),
            field("useSystemHosts", "use-system-hosts", &Dns::useSystemHosts),
            field("respectRules", "respect-rules", &Dns::respectRules), field("ipv6", &Dns::ipv6),
            field("ipv6Timeout", "ipv6-timeout", &Dns::ipv6Timeout),
            field("cacheAlgorithm", "cache-algorithm", &Dns::cacheAlgorithm),
            field("cacheMaxSize", "cache-max-size", &Dns::cacheMaxSize),
            field("defaultNameserver", "default-nameserver", &Dns::defaultNameserver),
            field("enhancedMode", "enhanced-mode", &Dns::enhancedMode),
            field("fakeIpRange", "fake-ip-range", &Dns::fakeIpRange),
            field("fakeIpRange6", "fake-ip-range6", &Dns::fakeIpRange6),
            field("fakeIpFilter", "fake-ip-filter", &Dns::fakeIpFilter),
            field("fakeIpFilterMode", "fake-ip-filter-mode", &Dns::fakeIpFilterMode),
            field("fakeIpTtl", "fake-ip-ttl", &Dns::fakeIpTtl),
            field("nameserverPolicy", "nameserver-policy", &Dns::nameserverPolicy),
            field("nameserver", &Dns::nameserver), field("fallback", &Dns::fallback),
            field("fallbackLazyQuery", "fallback-lazy-query", &Dns::fallbackLazyQuery),
            field("proxyServerNameserver", "proxy-server-nameserver", &Dns::proxyServerNameserver),
            field("proxyServerNameserverPolicy", "proxy-server-nameserver-policy",
                  &Dns::proxyServerNameserverPolicy),
            field("directNameserver", "direct-nameserver", &Dns::directNameserver),
            field("directNameserverFollowPolicy", "direct-nameserver-follow-policy",
                  &Dns::directNameserverFollowPolicy),
            field("fallbackFilter", "fallback-filter", &Dns::fallbackFilter));
    }

    // Throws records::JsonTypeError or records::ArgumentError; never reads partially.
    [[nodiscard]] static Dns fromJson(const records::Json& json) { return fields().read(json); }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // The stored form with the policy values split into lists of servers.
    [[nodiscard]] records::Json toCoreJson() const;
    // The overridden keys of the core form. With KeepEmpty::Yes empty values are written too,
    // except an empty nameserver list, which the core would take as "no DNS at all".
    [[nodiscard]] records::Json toCoreMap(const OverrideKeySet<DnsOverrideKey>& keys,
                                          KeepEmpty keepEmpty = KeepEmpty::No) const;

    // Rule sets that the overridden policy keys and fake-IP filter entries name.
    [[nodiscard]] records::OrderedSet<std::string>
    referencedRuleSets(const OverrideKeySet<DnsOverrideKey>& keys) const;
    // Proxies and groups that the overridden server lists and policies dial through.
    [[nodiscard]] records::OrderedSet<std::string>
    referencedProxyNames(const OverrideKeySet<DnsOverrideKey>& keys) const;

    // Every entry takes part, overridden or not; warnings tell what could not be renamed or
    // was joined.
    [[nodiscard]] Dns renameRuleSets(const RenameMap& names,
                                     std::vector<std::string>& warnings) const;
    [[nodiscard]] Dns renameProxies(const RenameMap& names,
                                    std::vector<std::string>& warnings) const;

    friend bool operator==(const Dns&, const Dns&) = default;
};

} // namespace models
