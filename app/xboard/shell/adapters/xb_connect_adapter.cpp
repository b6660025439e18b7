/*
 * Switches the core through the port, returning quietly while booting and turning a refused switch
 * into an exception.
 */
#include "app/xboard/shell/adapters/xb_connect_adapter.h"

namespace xbpanel {

QCoro::Task<void> XbConnectAdapter::setConnected(bool connect)
{
    if (!canToggle())
        co_return;
    const bool initialize = connect && !m_port.initialised();
    if (!co_await m_port.switchRunning(connect, initialize))
        throw XbConnectionRejected{};
}

} // namespace xbpanel
