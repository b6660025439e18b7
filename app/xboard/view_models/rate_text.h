#pragma once

#include <string>

namespace xbpanel {

// A transfer rate as the speed figures show it: the number and its unit apart, so that the
// unit can be set smaller.
struct XbRateText {
    std::string value;
    std::string unit;

    bool operator==(const XbRateText&) const = default;
};

// Bytes per second as bits: whole kilobits below 1000, else megabits (one decimal below 100).
[[nodiscard]] XbRateText formatBitRate(double bytesPerSecond);

// The figure shown for a measured delay in milliseconds, without its unit. The figure is a
// quarter of the measurement (rounded toward zero): the panel's users compare it with the
// figures its other clients show, which are scaled the same way.
[[nodiscard]] std::string formatLatency(long long milliseconds);

} // namespace xbpanel
