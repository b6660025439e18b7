#include "app/models/quelt_config/tun.h"

#include <algorithm>

namespace models {

Tun Tun::fromJson(const records::Json& json)
{
    Tun tun = fields().read(json);
    tun.mtu = tun.mtu < 1 ? 9000 : std::clamp<std::int64_t>(tun.mtu, 1280, 65535);
    if (tun.congestionController.empty())
        tun.congestionController = "cubic";
    return tun;
}

records::Json Tun::toCoreMap() const
{
    return records::JsonWriter()
        .add("enable", enable)
        .add("device", device)
        .add("stack", stack)
        .add("auto-route", true)
        .take();
}

const std::vector<std::string>& privateRouteRanges()
{
    static const std::vector<std::string> ranges = {
        "0.0.0.0/8",     "10.0.0.0/8",     "127.0.0.0/8", "169.254.0.0/16",
        "172.16.0.0/12", "192.168.0.0/16", "224.0.0.0/4", "255.255.255.255/32",
        "fc00::/7",      "fe80::/10",      "ff00::/8"};
    return ranges;
}

std::vector<std::string> Tun::routeExclusions(BypassPrivateRoute bypass) const
{
    std::vector<std::string> exclusions = routeExcludeAddress;
    if (bypass == BypassPrivateRoute::Yes)
        exclusions.insert(exclusions.end(), privateRouteRanges().begin(),
                          privateRouteRanges().end());
    return exclusions;
}

std::vector<std::string> Tun::effectiveRouteAddress(BypassPrivateRoute bypass,
                                                    const CidrSubtraction& subtract) const
{
    const std::vector<std::string> exclusions = routeExclusions(bypass);
    if (routeAddress.empty() && exclusions.empty())
        return {};
    return subtract(routeAddress, exclusions);
}

} // namespace models
