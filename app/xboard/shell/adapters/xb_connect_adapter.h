#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/shell/adapters/xb_connect_port.h"
#include "app/xboard/view_models/xb_conn_state.h"

#include <QCoroTask>

#include <exception>

namespace xbpanel {

// The core client did not switch its running state.
struct XbConnectionRejected final : records::CodedException {
    XbConnectionRejected()
        : CodedException("XbConnectionRejected", codes::kConnectionRejected, "XbConnectionRejected",
                         std::nullopt)
    {}
};

// Translates the core client's state into the orb's and switches it on the orb's behalf.
class XbConnectAdapter final {
public:
    explicit XbConnectAdapter(XbConnectPort& port) : m_port(port) {}

    // The core client's own state: a core connecting unasked counts as connecting here.
    [[nodiscard]] XbConnState state() const { return connStateOf(m_port.coreState(), true); }
    // What the orb shows, where a core connecting before anyone asked reads as booting.
    [[nodiscard]] XbConnState shownState(bool connectRequested) const
    {
        return connStateOf(m_port.coreState(), connectRequested);
    }
    [[nodiscard]] bool started() const { return m_port.coreState().started; }
    // True when a press connects, false when it disconnects.
    [[nodiscard]] bool wantsToConnect() const { return shouldConnect(m_port.coreState()); }
    [[nodiscard]] bool canToggle() const { return state() != XbConnState::Booting; }

    // Does nothing while booting. A connect before the application finished initialising is
    // forced, since a press from the panel must not be dropped by a start-up still running; a
    // disconnect never initialises. Throws XbConnectionRejected when the switch was refused.
    QCoro::Task<void> setConnected(bool connect);

private:
    XbConnectPort& m_port;
};

} // namespace xbpanel
