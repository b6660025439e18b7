#pragma once

namespace lumiq::shapes {

// How a polygon corner is rounded: an arc of `radius`, eased into each side by `smoothing`
// (0 to 1, the share of the arc's own cut that the easing may add). Radius 0 is sharp.
struct CornerRounding {
    double radius = 0.0;
    double smoothing = 0.0;

    bool operator==(const CornerRounding&) const = default;
};

} // namespace lumiq::shapes
