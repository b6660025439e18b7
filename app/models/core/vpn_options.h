#pragma once

#include "app/models/quelt_config/tun.h"
#include "app/models/record/json_value.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace models {

// The settings that VpnOptions is derived from, as plain values.
struct VpnOptionsSources {
    // From the TUN settings.
    bool tunEnable = false;
    bool tunIpv6 = false;
    bool dnsHijacking = false;
    records::JsonValue accessControlProps;
    bool allowBypass = false;
    bool tunSystemProxy = false;
    // From the network settings.
    bool hasProxyCredentials = false;
    std::vector<std::string> bypassDomain;
    // From the overlay.
    std::int64_t mixedPort = 0;
    Tun tun;
    // The effective route addresses of the overlay's TUN section.
    std::vector<std::string> routeAddress;
    bool safeMode = false;
};

// The TUN and system-proxy options of a core start, kept as those the running core has.
// Written only, with camelCase keys.
struct VpnOptions {
    bool enable = false;
    std::int64_t port = 0;
    bool ipv6 = false;
    bool dnsHijacking = false;
    records::JsonValue accessControlProps;
    bool allowBypass = false;
    bool systemProxy = false;
    std::vector<std::string> bypassDomain;
    std::string stack;
    std::vector<std::string> routeAddress;
    std::int64_t mtu = 0;
    std::string congestionController;

    // Safe mode turns TUN and the system proxy off; proxy credentials turn the system proxy
    // off, since the system's proxy settings cannot carry them.
    [[nodiscard]] static VpnOptions derive(const VpnOptionsSources& sources);

    static constexpr auto fields()
    {
        using R = VpnOptions;
        using records::field;
        return records::fields("VpnOptions", field("enable", &R::enable), field("port", &R::port),
                               field("ipv6", &R::ipv6), field("dnsHijacking", &R::dnsHijacking),
                               field("accessControlProps", &R::accessControlProps),
                               field("allowBypass", &R::allowBypass),
                               field("systemProxy", &R::systemProxy),
                               field("bypassDomain", &R::bypassDomain), field("stack", &R::stack),
                               field("routeAddress", &R::routeAddress), field("mtu", &R::mtu),
                               field("congestionController", &R::congestionController));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const VpnOptions&, const VpnOptions&) = default;
};

} // namespace models
