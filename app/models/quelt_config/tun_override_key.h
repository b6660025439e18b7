#pragma once

#include "app/models/quelt_config/override_key.h"

namespace models {

// One key per field of ProfileTun, in its order; the wire names are the fields' JSON keys.
enum class TunOverrideKey {
    Mtu,
    CongestionController,
    StrictRoute,
    RouteAddress,
    RouteExcludeAddress,
    DnsHijack,
    UdpTimeout,
    DisableIcmpForwarding,
    Gso,
    IncludeInterface,
    ExcludeInterface,
    IncludeUid,
    ExcludeUid,
    ExcludeSrcPort,
    ExcludeDstPort,
};

constexpr auto wireTable(TunOverrideKey)
{
    using enum TunOverrideKey;
    return records::wires<TunOverrideKey>({{Mtu, "mtu"},
                                           {CongestionController, "congestion-controller"},
                                           {StrictRoute, "strict-route"},
                                           {RouteAddress, "route-address"},
                                           {RouteExcludeAddress, "route-exclude-address"},
                                           {DnsHijack, "dns-hijack"},
                                           {UdpTimeout, "udp-timeout"},
                                           {DisableIcmpForwarding, "disable-icmp-forwarding"},
                                           {Gso, "gso"},
                                           {IncludeInterface, "include-interface"},
                                           {ExcludeInterface, "exclude-interface"},
                                           {IncludeUid, "include-uid"},
                                           {ExcludeUid, "exclude-uid"},
                                           {ExcludeSrcPort, "exclude-src-port"},
                                           {ExcludeDstPort, "exclude-dst-port"}});
}

constexpr auto overrideKeyNames(TunOverrideKey)
{
    return OverrideKeyNames<TunOverrideKey, 15>{
        "TunOverrideKey",
        {"mtu", "congestionController", "strictRoute", "routeAddress", "routeExcludeAddress",
         "dnsHijack", "udpTimeout", "disableIcmpForwarding", "gso", "includeInterface",
         "excludeInterface", "includeUid", "excludeUid", "excludeSrcPort", "excludeDstPort"}};
}

} // namespace models
