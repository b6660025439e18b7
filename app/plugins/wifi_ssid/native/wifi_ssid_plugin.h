#pragma once

#include <memory>

namespace plugins {

class ChannelRegistry;
class SsidSource;

// The native side of the "wifi_ssid" channel: "getSsid" answers the name or null, and
// "checkPermission" and "requestPermission" answer 0 (granted), 1 (denied) or 2 (permanently
// denied).
class WifiSsidPlugin final {
public:
    explicit WifiSsidPlugin(std::shared_ptr<SsidSource> source);

    void registerWith(ChannelRegistry& registry) const;

private:
    std::shared_ptr<SsidSource> m_source;
};

// Registers the plugin with this operating system's source.
void registerWifiSsidPlugin(ChannelRegistry& registry);

} // namespace plugins
