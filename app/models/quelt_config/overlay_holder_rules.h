#pragma once

#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/tun.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the overlay's state holders do with their values, as pure functions; the holders in the
// state container call them.
namespace models {

// Every value the overlay holder stores, its initial value included.
[[nodiscard]] inline PatchQueltConfig overlayToStore(const PatchQueltConfig& value,
                                                     bool panelEnabled)
{
    return value.enforcePanelMode(panelEnabled);
}

// The holder's update: the changed value to store, or none when it equals the current one.
[[nodiscard]] inline std::optional<PatchQueltConfig>
updatedOverlay(const PatchQueltConfig& current,
               const std::function<PatchQueltConfig(const PatchQueltConfig&)>& change,
               bool panelEnabled)
{
    PatchQueltConfig next = overlayToStore(change(current), panelEnabled);
    if (next == current)
        return std::nullopt;
    return next;
}

// The overlay a loaded settings document puts into the holder.
[[nodiscard]] inline PatchQueltConfig loadedOverlay(const PatchQueltConfig& stored,
                                                    bool panelEnabled,
                                                    const RandomIndex& random = secureRandomIndex)
{
    return overlayToStore(stored.normalized(random), panelEnabled);
}

// What the route-address holder watches: it recomputes only when these change.
struct RouteAddressInputs {
    std::vector<std::string> routeAddress;
    std::vector<std::string> routeExcludeAddress;
    BypassPrivateRoute bypass = BypassPrivateRoute::No;

    [[nodiscard]] static RouteAddressInputs of(const Tun& tun, BypassPrivateRoute bypass)
    {
        return {tun.routeAddress, tun.routeExcludeAddress, bypass};
    }

    // The routes into the device; run on a background worker.
    [[nodiscard]] std::vector<std::string> compute(const CidrSubtraction& subtract) const
    {
        Tun tun;
        tun.routeAddress = routeAddress;
        tun.routeExcludeAddress = routeExcludeAddress;
        return tun.effectiveRouteAddress(bypass, subtract);
    }

    friend bool operator==(const RouteAddressInputs&, const RouteAddressInputs&) = default;
};

} // namespace models
