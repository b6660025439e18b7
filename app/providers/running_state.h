#pragma once

#include "app/models/core/proxy_state.h"
#include "app/models/core/tray_state.h"

#include "reactive/provider.h"

// What the system proxy and the tray follow while the program runs.
namespace providers {

// The core counts as started only while the current network does not suspend the proxy.
extern const reactive::Provider<models::ProxyState> proxyStateProvider;
// The tray reports a suspension only while the core runs.
extern const reactive::Provider<models::TrayState> trayStateProvider;

} // namespace providers
