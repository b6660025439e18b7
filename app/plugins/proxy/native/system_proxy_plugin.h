#pragma once

#include <QString>

#include <memory>

namespace reactive {
class TaskPool;
}

namespace plugins {

class ChannelRegistry;
class CommandRunner;
class SystemProxyBackend;

// The native side of the "proxy" channel: "StartProxy" enables the back end and answers true,
// "StopProxy" restores what enable changed and answers true; failures are PlatformException.
class SystemProxyPlugin final {
public:
    explicit SystemProxyPlugin(std::shared_ptr<SystemProxyBackend> backend);

    void registerWith(ChannelRegistry& registry) const;

private:
    std::shared_ptr<SystemProxyBackend> m_backend;
    // One call at a time, so that a stop never reads the saved settings while a start is
    // still saving or writing them.
    std::shared_ptr<reactive::TaskPool> m_turns;
};

// Registers the plugin with this operating system's back end, running desktop tools with the
// process's environment; what it saves goes under stateFolder.
void registerSystemProxyPlugin(ChannelRegistry& registry, const QString& stateFolder);

// The back end of this operating system; what it saves goes under stateFolder.
[[nodiscard]] std::shared_ptr<SystemProxyBackend>
makeSystemProxyBackend(const QString& stateFolder, std::shared_ptr<CommandRunner> runner);

} // namespace plugins
