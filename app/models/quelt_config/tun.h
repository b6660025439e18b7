#pragma once

#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace models {

enum class BypassPrivateRoute { No, Yes };

// The CIDR subtraction of route ranges (all of a family when it has none) minus exclusions,
// IPv4 first. Heavy for long lists: callers run it on a background worker.
using CidrSubtraction = std::function<std::vector<std::string>(
    const std::vector<std::string>& routes, const std::vector<std::string>& exclusions)>;

// The application's TUN switch and route lists kept in the settings overlay.
struct Tun {
    bool enable = false;
    std::string device = "Ombrel";
    TunStack stack = TunStack::Mips;
    std::vector<std::string> routeAddress;
    std::int64_t mtu = 9000;
    std::string congestionController = "cubic";
    std::vector<std::string> routeExcludeAddress;

    static constexpr auto fields()
    {
        using records::field;
        return records::fields(
            "Tun", field("enable", &Tun::enable), field("device", &Tun::device),
            field("stack", &Tun::stack), field("routeAddress", "route-address", &Tun::routeAddress),
            field("mtu", &Tun::mtu),
            field("congestionController", "congestion-controller", &Tun::congestionController),
            field("routeExcludeAddress", "route-exclude-address", &Tun::routeExcludeAddress));
    }

    // An mtu below 1 reads as 9000, others are clamped to 1280..65535; an empty congestion
    // controller reads as "cubic". Throws on values of the wrong type or an unknown stack.
    [[nodiscard]] static Tun fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }

    // "enable", "device", "stack" and "auto-route" true: what the core's "tun" map takes from
    // the overlay.
    [[nodiscard]] records::Json toCoreMap() const;

    // routeExcludeAddress, followed by the reserved ranges when private routes are bypassed.
    [[nodiscard]] std::vector<std::string> routeExclusions(BypassPrivateRoute bypass) const;
    // The ranges routed into the device; empty when there are no routes and no exclusions.
    [[nodiscard]] std::vector<std::string>
    effectiveRouteAddress(BypassPrivateRoute bypass, const CidrSubtraction& subtract) const;

    friend bool operator==(const Tun&, const Tun&) = default;
};

// The reserved ranges kept out of the device when private routes are bypassed.
[[nodiscard]] const std::vector<std::string>& privateRouteRanges();

} // namespace models
