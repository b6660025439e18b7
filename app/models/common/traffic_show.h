#pragma once

#include <cstdint>
#include <string>

namespace models {

enum class TrafficUnit { B, KB, MB, GB, TB };

// A byte count as the views show it: "1.5" and "KB".
struct TrafficShow {
    std::string value;
    std::string unit;

    // Divides by 1024 at most four times, so very large counts stay in TB ("2048" TB), and
    // keeps one decimal without trailing zeros ("1.0" shows as "1").
    [[nodiscard]] static TrafficShow fromBytes(double bytes);

    // "1.5KB".
    [[nodiscard]] std::string text() const { return value + unit; }
    // "KB/s", shown after the value.
    [[nodiscard]] std::string rateUnit() const { return unit + "/s"; }

    friend bool operator==(const TrafficShow&, const TrafficShow&) = default;
};

} // namespace models
