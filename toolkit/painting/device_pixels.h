#pragma once

#include <cmath>

namespace toolkit {

// How far, in device pixels, an edge may lie from a whole pixel and still count as on it: the
// mapping of a coordinate that was whole rounds it off by less.
inline constexpr double kOnPixel = 1.0 / 256;

// Whether a coordinate in device pixels lies on a whole pixel.
[[nodiscard]] inline bool onWholePixel(double value)
{
    return std::abs(value - std::round(value)) < kOnPixel;
}

} // namespace toolkit
