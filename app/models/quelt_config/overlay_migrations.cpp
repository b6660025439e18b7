#include "app/models/quelt_config/overlay_migrations.h"

#include "app/models/quelt_config/default_test_url.h"
#include "app/models/quelt_config/dns_override_key.h"
#include "app/models/quelt_config/profile_tun.h"
#include "app/models/quelt_config/tun.h"
#include "app/models/record/tolerant_decoding.h"

namespace models {
namespace {

// The DNS keys that older overlays overrode, in their stored order.
constexpr DnsOverrideKey kLegacyDnsKeys[] = {
    DnsOverrideKey::Enable,
    DnsOverrideKey::Listen,
    DnsOverrideKey::UseHosts,
    DnsOverrideKey::UseSystemHosts,
    DnsOverrideKey::Ipv6,
    DnsOverrideKey::RespectRules,
    DnsOverrideKey::PreferH3,
    DnsOverrideKey::EnhancedMode,
    DnsOverrideKey::FakeIpRange,
    DnsOverrideKey::FakeIpFilter,
    DnsOverrideKey::DefaultNameserver,
    DnsOverrideKey::NameserverPolicy,
    DnsOverrideKey::Nameserver,
    DnsOverrideKey::Fallback,
    DnsOverrideKey::ProxyServerNameserver,
    DnsOverrideKey::FallbackFilterGeoip,
    DnsOverrideKey::FallbackFilterGeoipCode,
    DnsOverrideKey::FallbackFilterGeosite,
    DnsOverrideKey::FallbackFilterIpcidr,
    DnsOverrideKey::FallbackFilterDomain,
};

} // namespace

records::Json migrateDnsOverrideKeys(const records::Json& stored)
{
    if (stored.contains("dns-override-keys") || !stored.contains("dns"))
        return stored;
    records::Json migrated = stored;
    records::Json keys = records::Json::array();
    for (const DnsOverrideKey key : kLegacyDnsKeys)
        keys.push_back(std::string(records::toWire(key)));
    migrated["dns-override-keys"] = std::move(keys);
    return migrated;
}

records::Json migrateTunSection(const records::Json& stored)
{
    const auto old = stored.find("tun");
    if (stored.contains("tun-override-keys") || old == stored.end() || !old->is_object())
        return stored;
    const Tun tun = records::decodeTolerant(&Tun::fromJson, *old, "tun config");
    const auto strict = old->find("strict-route");
    ProfileTun profileTun;
    profileTun.mtu = tun.mtu;
    profileTun.congestionController = tun.congestionController;
    profileTun.strictRoute = strict != old->end() && *strict == true;
    profileTun.routeAddress = tun.routeAddress;
    profileTun.routeExcludeAddress = tun.routeExcludeAddress;

    records::Json keys = records::Json::array();
    if (profileTun.mtu != 9000)
        keys.push_back("mtu");
    if (profileTun.congestionController != "cubic")
        keys.push_back("congestion-controller");
    if (profileTun.strictRoute)
        keys.push_back("strict-route");
    if (!profileTun.routeAddress.empty())
        keys.push_back("route-address");
    if (!profileTun.routeExcludeAddress.empty())
        keys.push_back("route-exclude-address");
    records::Json migrated = stored;
    migrated["tun-override"] = profileTun.toJson();
    migrated["tun-override-keys"] = std::move(keys);
    return migrated;
}

records::Json migrateGeneralOverrideKeys(const records::Json& stored)
{
    if (stored.contains("general-override-keys"))
        return stored;
    records::Json keys =
        records::Json::array({"unified-delay", "tcp-concurrent", "ipv6", "geodata-loader"});
    const auto testUrl = stored.find("test-url");
    if (testUrl != stored.end() && !testUrl->is_null() && *testUrl != kDefaultTestUrl)
        keys.push_back("test-url");
    records::Json migrated = stored;
    migrated["general-override-keys"] = std::move(keys);
    return migrated;
}

} // namespace models
