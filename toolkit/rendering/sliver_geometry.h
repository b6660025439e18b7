#pragma once

#include <optional>

namespace toolkit {

// What a sliver answers its viewport after layout. The scroll extent is how much scrolling it
// takes to pass the sliver; the paint extent how much of the viewport it covers now; the layout
// extent where the next sliver starts (at most the paint extent). A scroll-offset correction asks
// the viewport to shift its offset by that much and lay out again before anything is painted,
// for a sliver that found its content above the viewport larger or smaller than estimated.
struct SliverGeometry {
    double scrollExtent = 0.0;
    double paintExtent = 0.0;
    double paintOrigin = 0.0;
    double layoutExtent = 0.0;
    double maxPaintExtent = 0.0;
    double hitTestExtent = 0.0;
    double cacheExtent = 0.0;
    bool visible = false;
    bool hasVisualOverflow = false;
    std::optional<double> scrollOffsetCorrection;

    // A geometry with the extents that follow from the scroll, paint and cache extents alone.
    [[nodiscard]] static SliverGeometry of(double scrollExtent, double paintExtent,
                                           double cacheExtent, double maxPaintExtent,
                                           bool hasVisualOverflow = false)
    {
        SliverGeometry geometry;
        geometry.scrollExtent = scrollExtent;
        geometry.paintExtent = paintExtent;
        geometry.layoutExtent = paintExtent;
        geometry.maxPaintExtent = maxPaintExtent;
        geometry.hitTestExtent = paintExtent;
        geometry.cacheExtent = cacheExtent;
        geometry.visible = paintExtent > 0.0;
        geometry.hasVisualOverflow = hasVisualOverflow;
        return geometry;
    }
    [[nodiscard]] static SliverGeometry correction(double by)
    {
        SliverGeometry geometry;
        geometry.scrollOffsetCorrection = by;
        return geometry;
    }

    bool operator==(const SliverGeometry&) const = default;
};

} // namespace toolkit
