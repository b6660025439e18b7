#pragma once

#include <QString>

#include <memory>

namespace plugins {
class ChannelRegistry;
}

namespace runner {

class HostWindow;

// The plugins whose native sides live as long as the registration.
class NativePlugins {
public:
    virtual ~NativePlugins() = default;
};

// Registers the native side of every plugin the application calls, in the runner's fixed order.
// proxyStateFolder is where the system-proxy plugin saves the settings it changes. The
// registrations that hold state end with the returned object.
[[nodiscard]] std::unique_ptr<NativePlugins>
registerNativePlugins(plugins::ChannelRegistry& registry, HostWindow& window,
                      const QString& proxyStateFolder);

} // namespace runner
