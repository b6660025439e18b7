#pragma once

#include "app/models/quelt_config/tun_override_key.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace models {

// The TUN values that the settings overlay or a profile's overrides can force over the
// profile's own; which of them take effect is a set of TunOverrideKey beside it. Unlike the
// overlay's Tun, the mtu is taken as written.
struct ProfileTun {
    std::int64_t mtu = 9000;
    std::string congestionController = "cubic";
    bool strictRoute = false;
    std::vector<std::string> routeAddress;
    std::vector<std::string> routeExcludeAddress;
    std::vector<std::string> dnsHijack = {"any:53"};
    std::int64_t udpTimeout = 300;
    bool disableIcmpForwarding = false;
    bool gso = false;
    std::vector<std::string> includeInterface;
    std::vector<std::string> excludeInterface;
    std::vector<std::int64_t> includeUid;
    std::vector<std::int64_t> excludeUid;
    std::vector<std::int64_t> excludeSrcPort;
    std::vector<std::int64_t> excludeDstPort;

    static constexpr auto fields()
    {
        using records::field;
        using T = ProfileTun;
        return records::fields(
            "ProfileTun", field("mtu", &T::mtu),
            field("congestionController", "congestion-controller", &T::congestionController),
            field("strictRoute", "strict-route", &T::strictRoute),
            field("routeAddress", "route-address", &T::routeAddress),
            field("routeExcludeAddress", "route-exclude-address", &T::routeExcludeAddress),
            field("dnsHijack", "dns-hijack", &T::dnsHijack),
            field("udpTimeout", "udp-timeout", &T::udpTimeout),
            field("disableIcmpForwarding", "disable-icmp-forwarding", &T::disableIcmpForwarding),
            field("gso", &T::gso),
            field("includeInterface", "include-interface", &T::includeInterface),
            field("excludeInterface", "exclude-interface", &T::excludeInterface),
            field("includeUid", "include-uid", &T::includeUid),
            field("excludeUid", "exclude-uid", &T::excludeUid),
            field("excludeSrcPort", "exclude-src-port", &T::excludeSrcPort),
            field("excludeDstPort", "exclude-dst-port", &T::excludeDstPort));
    }

    // Throws records::JsonTypeError on a value of the wrong type.
    [[nodiscard]] static ProfileTun fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // The selected values, leaving out empty lists so that the profile's own stay in force.
    [[nodiscard]] records::Json toOverrideMap(const OverrideKeySet<TunOverrideKey>& keys) const
    {
        return selectOverrides(keys, toJson());
    }

    friend bool operator==(const ProfileTun&, const ProfileTun&) = default;
};

} // namespace models
