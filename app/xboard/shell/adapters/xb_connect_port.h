#pragma once

#include "app/xboard/view_models/xb_conn_state.h"

#include <QCoroTask>

namespace xbpanel {

// What the connect adapter reads of the core client and the panel, and the running switch it
// asks; the application wires it to its state holders and the setup action.
class XbConnectPort {
public:
    virtual ~XbConnectPort() = default;

    [[nodiscard]] virtual XbCoreRunState coreState() const = 0;
    // Whether the application finished initialising.
    [[nodiscard]] virtual bool initialised() const = 0;
    // True when the running state was switched.
    virtual QCoro::Task<bool> switchRunning(bool start, bool initialize) = 0;
};

} // namespace xbpanel
