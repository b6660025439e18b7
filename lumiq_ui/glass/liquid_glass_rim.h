#pragma once

#include <QRectF>

namespace toolkit {
class Canvas;
}

namespace lumiq {

// The light and the dark line along a pane's edge: the bevel's alphas near the outside, near
// the edge and inside, and the strength of the angular rim light.
struct LiquidGlassRim {
    double bevelOuter = 0.0;
    double bevelNear = 0.0;
    double bevelInner = 0.0;
    double shine = 0.0;

    // Every factor times t clamped to [0, 1].
    [[nodiscard]] LiquidGlassRim scaled(double t) const;

    // The rim light without a shader: rings of white added inward from the edge of the rounded
    // rectangle, brightest at the middle of the top and bottom edges and fading around the
    // corners. Nothing for an empty rectangle.
    void paintShine(toolkit::Canvas& canvas, const QRectF& rect, double radius) const;

    bool operator==(const LiquidGlassRim&) const = default;
};

} // namespace lumiq
