#pragma once

#include <QCoroTask>

namespace reactive {
class Container;
}

namespace features::settings_rows {

// Turns the core's "allow-lan" on or off, replacing only that field of the overlay. Allowing it
// opens the proxy port to every machine of the local network, so while the network settings
// give the proxy no credentials it asks first, and stores nothing unless confirmed; turning it
// off never asks. Every Allow LAN switch goes through here so that the question is the same.
QCoro::Task<void> switchAllowLan(reactive::Container& container, bool allow);

} // namespace features::settings_rows
