#include "runner/plugin_registrant.h"

#include "runner/host_window.h"

#include "app/plugins/proxy/native/system_proxy_plugin.h"
#include "app/plugins/wifi_ssid/native/wifi_ssid_plugin.h"

namespace runner {

void registerNativePlugins(plugins::ChannelRegistry& registry, HostWindow& window,
                           const QString& proxyStateFolder)
{
    (void)window;
    plugins::registerSystemProxyPlugin(registry, proxyStateFolder);
    plugins::registerWifiSsidPlugin(registry);
}

} // namespace runner
