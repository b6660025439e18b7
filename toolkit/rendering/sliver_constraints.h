#pragma once

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/rendering/box_constraints.h"

namespace toolkit {

// What a viewport tells each sliver: how far the viewport has scrolled into it, how much room
// is left to paint, and how much further the cache area reaches. Extents are along the main
// axis, in logical pixels; the cache area is the painted area grown by the cache extent on both
// sides, so children near the edges are built before they scroll in.
struct SliverConstraints {
    AxisDirection axisDirection = AxisDirection::Down;
    ScrollDirection userScrollDirection = ScrollDirection::Idle;
    // How far the leading edge of the viewport is past this sliver's start; 0 when the sliver
    // starts inside the viewport.
    double scrollOffset = 0.0;
    // The scroll extent of the slivers before this one.
    double precedingScrollExtent = 0.0;
    // How much of the sliver's start a pinned sliver before it covers.
    double overlap = 0.0;
    double remainingPaintExtent = 0.0;
    double crossAxisExtent = 0.0;
    double viewportMainAxisExtent = 0.0;
    // Where the cache area starts relative to scrollOffset (zero or negative), and how much of
    // it is left from there.
    double cacheOrigin = 0.0;
    double remainingCacheExtent = 0.0;

    [[nodiscard]] Axis axis() const { return axisOf(axisDirection); }
    // Tight on the cross axis, from `minExtent` to `maxExtent` on the main axis.
    [[nodiscard]] BoxConstraints asBoxConstraints(double minExtent = 0.0,
                                                  double maxExtent = kInfinity) const
    {
        if (axis() == Axis::Vertical)
            return {crossAxisExtent, crossAxisExtent, minExtent, maxExtent};
        return {minExtent, maxExtent, crossAxisExtent, crossAxisExtent};
    }

    bool operator==(const SliverConstraints&) const = default;
};

} // namespace toolkit
