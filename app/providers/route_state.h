#pragma once

#include <cstdint>

namespace providers {

// The route the machine's traffic takes as far as the program knows; probe results are stamped
// with it and judged by it.
struct RouteState {
    // The core's run and its routing's version, from its last route report.
    std::int64_t coreEpoch = 0;
    std::int64_t routeVersion = 0;
    // Raised on each network change and on the first report after step with the core was lost.
    std::int64_t hostEpoch = 0;
    // The proxy runs and is not suspended on this network.
    bool proxied = false;
    // The last route report is current.
    bool synced = false;
    // A route subscription is active.
    bool live = false;
    // How often the application came back to the foreground.
    std::int64_t resumes = 0;

    friend bool operator==(const RouteState&, const RouteState&) = default;
};

} // namespace providers
