#pragma once

#include "app/models/core/vpn_options.h"

#include "reactive/async_provider.h"

#include <string>
#include <vector>

// The TUN device's options for the next core start. Both holders are kept for the run once
// made, so that a setup never waits for a route computation it already had.
namespace providers {

// The CIDR blocks routed into the device: the overlay's routes (a whole family when it names
// none of it) minus its exclusions and, while private routes are bypassed, the private and
// special ranges. Empty when there are neither routes nor exclusions. Computed on a worker.
extern const reactive::AsyncProvider<std::vector<std::string>> vpnRouteAddressProvider;

// Safe mode turns the device and its system proxy off; proxy credentials turn the system
// proxy off, which could not carry them. Waits for the route computation.
extern const reactive::AsyncProvider<models::VpnOptions> vpnOptionsProvider;

} // namespace providers
