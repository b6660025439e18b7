#include "app/providers/running_state.h"

#include "app/providers/build_switches.h"
#include "app/providers/derived_config.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include <tuple>
#include <utility>

namespace providers {

const reactive::Provider<models::ProxyState> proxyStateProvider{[](reactive::Ref& ref) {
    const bool suspended = ref.watch(suspendProvider);
    // The start switch shows the intention at once, but the desktop follows only once the
    // core's listeners run: a start still under way, or one that failed, points nothing at a
    // port that nobody serves.
    const bool running =
        ref.watch(isStartProvider) &&
        ref.watch(runningVpnOptionsProvider.select(
            [](const std::optional<models::VpnOptions>& options) { return options.has_value(); }));
    const auto [systemProxy, bypassDomain] =
        ref.watch(networkSettingProvider.select([](const models::NetworkProps& network) {
            return std::pair(network.systemProxy, network.bypassDomain);
        }));
    const std::int64_t port = ref.watch(patchQueltConfigProvider.select(
        [](const models::PatchQueltConfig& overlay) { return overlay.mixedPort; }));
    return models::ProxyState{running && !suspended, systemProxy, bypassDomain, port};
}};

const reactive::Provider<models::TrayState> trayStateProvider{[](reactive::Ref& ref) {
    models::TrayState tray;
    std::tie(tray.mode, tray.port, tray.tunEnable) =
        ref.watch(patchQueltConfigProvider.select([](const models::PatchQueltConfig& overlay) {
            return std::tuple(overlay.mode, overlay.mixedPort, overlay.tun.enable);
        }));
    std::tie(tray.autoLaunch, tray.showTrayTitle, tray.monochromeTrayIcon) =
        ref.watch(appSettingProvider.select([](const models::AppSettingProps& app) {
            return std::tuple(app.autoLaunch, app.showTrayTitle, app.monochromeTrayIcon);
        }));
    tray.systemProxy = ref.watch(networkSettingProvider.select(
        [](const models::NetworkProps& network) { return network.systemProxy; }));
    tray.isStart = ref.watch(isStartProvider);
    tray.suspended = tray.isStart && ref.watch(suspendProvider);
    tray.groups = ref.watch(currentGroupsStateProvider);
    tray.selectedMap = ref.watch(selectedMapProvider);
    tray.safeMode = ref.watch(safeModeProvider);
    tray.hotKeys = ref.watch(trayHotKeysProvider);
    return tray;
}};

} // namespace providers
