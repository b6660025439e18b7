#pragma once

#include "toolkit/rendering/axis_direction.h"

#include <algorithm>

namespace toolkit {

// A snapshot of where a scrollable stands: its offset, the range the offset may take without
// overscrolling, and the extent of its viewport.
struct ScrollMetrics {
    double minScrollExtent = 0.0;
    double maxScrollExtent = 0.0;
    double pixels = 0.0;
    double viewportDimension = 0.0;
    AxisDirection axisDirection = AxisDirection::Down;

    [[nodiscard]] Axis axis() const { return axisOf(axisDirection); }
    [[nodiscard]] bool outOfRange() const
    {
        return pixels < minScrollExtent || pixels > maxScrollExtent;
    }
    [[nodiscard]] bool atEdge() const
    {
        return pixels == minScrollExtent || pixels == maxScrollExtent;
    }
    [[nodiscard]] double extentBefore() const { return std::max(pixels - minScrollExtent, 0.0); }
    [[nodiscard]] double extentAfter() const { return std::max(maxScrollExtent - pixels, 0.0); }
    [[nodiscard]] double extentInside() const
    {
        return viewportDimension - std::clamp(minScrollExtent - pixels, 0.0, viewportDimension) -
               std::clamp(pixels - maxScrollExtent, 0.0, viewportDimension);
    }

    bool operator==(const ScrollMetrics&) const = default;
};

} // namespace toolkit
