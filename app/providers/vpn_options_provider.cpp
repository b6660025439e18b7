#include "app/providers/vpn_options_provider.h"

#include "app/common/cidr_ranges.h"
#include "app/providers/build_switches.h"
#include "app/providers/settings_holders.h"
#include "reactive/run_in_background.h"

#include <tuple>
#include <utility>

namespace providers {
namespace {

using Routes = std::vector<std::string>;

QCoro::Task<Routes> routeAddress(reactive::Ref ref)
{
    models::Tun tun;
    std::tie(tun.routeAddress, tun.routeExcludeAddress) =
        ref.watch(patchQueltConfigProvider.select([](const models::PatchQueltConfig& overlay) {
            return std::pair(overlay.tun.routeAddress, overlay.tun.routeExcludeAddress);
        }));
    const models::BypassPrivateRoute bypass =
        ref.watch(networkSettingProvider.select([](const models::NetworkProps& network) {
            return network.bypassPrivateRoute ? models::BypassPrivateRoute::Yes
                                              : models::BypassPrivateRoute::No;
        }));
    auto routes = reactive::runInBackground(
        [bypass](const models::Tun& lists) {
            return lists.effectiveRouteAddress(bypass, common::excludeCidrs);
        },
        std::move(tun));
    co_return co_await std::move(routes);
}

QCoro::Task<models::VpnOptions> vpnOptions(reactive::Ref ref)
{
    models::VpnOptionsSources sources;
    std::tie(sources.hasProxyCredentials, sources.bypassDomain) =
        ref.watch(networkSettingProvider.select([](const models::NetworkProps& network) {
            return std::pair(!network.authentication.toCredentials().empty(), network.bypassDomain);
        }));
    std::tie(sources.mixedPort, sources.tun) =
        ref.watch(patchQueltConfigProvider.select([](const models::PatchQueltConfig& overlay) {
            return std::pair(overlay.mixedPort, overlay.tun);
        }));
    const models::VpnProps vpn = ref.watch(vpnSettingProvider);
    sources.tunEnable = vpn.enable;
    sources.tunIpv6 = vpn.ipv6;
    sources.dnsHijacking = vpn.dnsHijacking;
    sources.accessControlProps =
        records::JsonValue{models::AccessControlProps::fields().write(vpn.accessControlProps)};
    sources.allowBypass = vpn.allowBypass;
    sources.tunSystemProxy = vpn.systemProxy;
    sources.safeMode = ref.watch(safeModeProvider);
    auto routes = ref.watchFuture(vpnRouteAddressProvider);
    sources.routeAddress = co_await std::move(routes);
    co_return models::VpnOptions::derive(sources);
}

} // namespace

const reactive::AsyncProvider<Routes> vpnRouteAddressProvider{routeAddress,
                                                              reactive::Lifetime::Kept};
const reactive::AsyncProvider<models::VpnOptions> vpnOptionsProvider{vpnOptions,
                                                                     reactive::Lifetime::Kept};

} // namespace providers
