#pragma once

#include <QCoroTask>

namespace providers {

// The traffic refresh the runtime ticker starts every second while the proxy runs.
class TrafficPort {
public:
    virtual ~TrafficPort() = default;
    // Reads the core's current traffic into the traffic state; never throws.
    virtual QCoro::Task<void> updateTraffic() = 0;
};

} // namespace providers
