#include "app/models/core/setup_state.h"

#include <algorithm>
#include <iterator>

namespace models {
namespace {

// The DNS keys a downloaded configuration lets the overlay force; the others stay the
// profile's own.
constexpr DnsOverrideKey kGlobalDnsKeys[] = {
    DnsOverrideKey::Listen,
    DnsOverrideKey::Ipv6,
    DnsOverrideKey::PreferH3,
    DnsOverrideKey::EnhancedMode,
    DnsOverrideKey::FakeIpFilter,
    DnsOverrideKey::FakeIpFilterMode,
    DnsOverrideKey::DefaultNameserver,
    DnsOverrideKey::Nameserver,
    DnsOverrideKey::Fallback,
    DnsOverrideKey::ProxyServerNameserver,
    DnsOverrideKey::DirectNameserver,
};

OverrideKeySet<DnsOverrideKey> globalDnsKeys(const OverrideKeySet<DnsOverrideKey>& keys)
{
    OverrideKeySet<DnsOverrideKey> kept;
    for (const DnsOverrideKey key : keys) {
        if (std::ranges::find(kGlobalDnsKeys, key) != std::end(kGlobalDnsKeys))
            kept.insert(key);
    }
    return kept;
}

// The overlay's TUN section with the profile's value under every key the profile overrides.
ProfileTun mergedTun(const ProfileTun& overlay, const ProfileOverrides& profile)
{
    records::Json merged = overlay.toJson();
    const records::Json own = profile.tun.toJson();
    for (const TunOverrideKey key : profile.tunOverrideKeys) {
        const std::string wire(records::toWire(key));
        merged[wire] = own.value(wire, records::Json());
    }
    return ProfileTun::fromJson(merged);
}

} // namespace

ProfileOverrides setupOverrides(const PatchQueltConfig& overlay, ProfileType type,
                                const ProfileOverrides& profileOverrides)
{
    if (type != ProfileType::Custom) {
        ProfileOverrides global;
        global.dns = overlay.dns;
        global.dnsOverrideKeys = globalDnsKeys(overlay.dnsOverrideKeys);
        global.ntpOverrideKeys = {};
        global.snifferOverrideKeys = {};
        global.tun = overlay.tunOverride;
        global.tunOverrideKeys = overlay.tunOverrideKeys;
        return global;
    }
    ProfileOverrides own = profileOverrides;
    own.tun = mergedTun(overlay.tunOverride, profileOverrides);
    OverrideKeySet<TunOverrideKey> keys = overlay.tunOverrideKeys;
    for (const TunOverrideKey key : profileOverrides.tunOverrideKeys)
        keys.insert(key);
    own.tunOverrideKeys = std::move(keys);
    return own;
}

} // namespace models
