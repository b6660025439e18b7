/*
 * Connects the native plugins to the application's channels. The tray and window plugins are
 * objects bundled into one holder, which the caller keeps for as long as their channels should
 * work; the other two are registered by plain calls that hand nothing back here.
 */
#include "runner/plugin_registrant.h"

#include "runner/host_window.h"
#include "runner/plugins/tray/tray_plugin.h"
#include "runner/plugins/window/window_plugin.h"

#include "app/plugins/proxy/native/system_proxy_plugin.h"
#include "app/plugins/wifi_ssid/native/wifi_ssid_plugin.h"

namespace runner {
namespace registrant {

class HeldPlugins final : public NativePlugins {
public:
    // Both plugins are given the registry and the window by reference, so these must outlive the
    // holder. The tray's factory is passed on, not called, so the desktop is not asked for its
    // notification area yet.
    HeldPlugins(plugins::ChannelRegistry& registry, HostWindow& window)
        : tray(registry, &TrayPlugin::surfaceForThisDesktop), windowPlugin(registry, window)
    {}

    TrayPlugin tray;
    WindowPlugin windowPlugin;
};

} // namespace registrant

std::unique_ptr<NativePlugins> registerNativePlugins(plugins::ChannelRegistry& registry,
                                                     HostWindow& window,
                                                     const QString& proxyStateFolder)
{
    plugins::registerSystemProxyPlugin(registry, proxyStateFolder);
    auto held = std::make_unique<registrant::HeldPlugins>(registry, window);
    plugins::registerWifiSsidPlugin(registry);
    return held;
}

} // namespace runner
