#pragma once

#include "app/xboard/view_models/xb_conn_state.h"

#include "reactive/provider.h"

namespace xbpanel {

// What the connect orb reads of the panel and the core client, so that whatever shows the orb
// rebuilds when any of it changes.
extern const reactive::Provider<XbCoreRunState> xbCoreRunStateProvider;

} // namespace xbpanel
