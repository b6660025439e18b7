/*
 * Derives the orb's state from the core's flags; the first matching check wins.
 */
#include "app/xboard/view_models/xb_conn_state.h"

namespace xbpanel {

XbConnState connStateOf(const XbCoreRunState& core, bool connectRequested)
{
    if (!core.bootstrapReady)
        return XbConnState::Booting;
    // Before the `started` check, so a started core that is connecting again shows Connecting,
    // even if suspended.
    if (core.coreConnecting)
        return core.started || connectRequested ? XbConnState::Connecting : XbConnState::Booting;
    if (!core.started)
        return XbConnState::Disconnected;
    if (core.suspended)
        return XbConnState::Paused;
    return XbConnState::Connected;
}

} // namespace xbpanel
