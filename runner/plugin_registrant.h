#pragma once

#include <QString>

namespace plugins {
class ChannelRegistry;
}

namespace runner {

class HostWindow;

// Registers the native side of every plugin the application calls, in the runner's fixed order.
// proxyStateFolder is where the system-proxy plugin saves the settings it changes.
void registerNativePlugins(plugins::ChannelRegistry& registry, HostWindow& window,
                           const QString& proxyStateFolder);

} // namespace runner
