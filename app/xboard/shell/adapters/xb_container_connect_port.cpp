/*
 * Forwards the port's reads to the container's providers and its switch to the application's
 * RunningSwitch. Reads are one-off, so each call asks for the value held at that moment and
 * nothing is cached here.
 */
#include "app/xboard/shell/adapters/xb_container_connect_port.h"

#include "app/providers/actions/running_switch.h"
#include "app/providers/runtime_holders.h"
#include "app/xboard/shell/adapters/xb_core_run_state_provider.h"

#include "reactive/container.h"

namespace xbpanel {

XbCoreRunState XbContainerConnectPort::coreState() const
{
    return m_container.read(xbCoreRunStateProvider);
}

bool XbContainerConnectPort::initialised() const
{
    return m_container.read(providers::initProvider);
}

QCoro::Task<bool> XbContainerConnectPort::switchRunning(bool start, bool initialize)
{
    return m_running.switchRunning(start ? providers::RunIntent::Start : providers::RunIntent::Stop,
                                   initialize ? providers::Initialize::Yes
                                              : providers::Initialize::No);
}

} // namespace xbpanel
