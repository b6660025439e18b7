#include "app/models/core/vpn_options.h"

namespace models {

VpnOptions VpnOptions::derive(const VpnOptionsSources& sources)
{
    VpnOptions options;
    options.enable = sources.tunEnable && !sources.safeMode;
    options.port = sources.mixedPort;
    options.ipv6 = sources.tunIpv6;
    options.dnsHijacking = sources.dnsHijacking;
    options.accessControlProps = sources.accessControlProps;
    options.allowBypass = sources.allowBypass;
    options.systemProxy =
        sources.tunSystemProxy && !sources.safeMode && !sources.hasProxyCredentials;
    options.bypassDomain = sources.bypassDomain;
    options.stack = std::string(records::toWire(sources.tun.stack));
    options.routeAddress = sources.routeAddress;
    options.mtu = sources.tun.mtu;
    options.congestionController = sources.tun.congestionController;
    return options;
}

} // namespace models
