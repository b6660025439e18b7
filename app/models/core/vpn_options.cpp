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
    options.stack = sources.stack;
    options.routeAddress = sources.routeAddress;
    options.mtu = sources.mtu;
    options.congestionController = sources.congestionController;
    return options;
}

} // namespace models
