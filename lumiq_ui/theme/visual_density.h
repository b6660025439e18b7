#pragma once

namespace lumiq {

// How compact controls are; each unit is 4 logical pixels of size.
struct VisualDensity {
    double horizontal = 0.0;
    double vertical = 0.0;

    struct Offset {
        double dx;
        double dy;
        bool operator==(const Offset&) const = default;
    };

    [[nodiscard]] Offset baseSizeAdjustment() const { return {4.0 * horizontal, 4.0 * vertical}; }

    bool operator==(const VisualDensity&) const = default;
};

} // namespace lumiq
