#pragma once

#include "app/xboard/shell/adapters/xb_connect_port.h"

namespace providers {
class RunningSwitch;
}
namespace reactive {
class Container;
}

namespace xbpanel {

// The connect adapter's port in the running program: the state holders of the panel and the
// core client, and the application's running switch.
class XbContainerConnectPort final : public XbConnectPort {
public:
    XbContainerConnectPort(reactive::Container& container, providers::RunningSwitch& running)
        : m_container(container), m_running(running)
    {}

    [[nodiscard]] XbCoreRunState coreState() const override;
    [[nodiscard]] bool initialised() const override;
    QCoro::Task<bool> switchRunning(bool start, bool initialize) override;

private:
    reactive::Container& m_container;
    providers::RunningSwitch& m_running;
};

} // namespace xbpanel
