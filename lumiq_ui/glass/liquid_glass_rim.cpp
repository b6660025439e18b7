/*
 * Paints a pane's rim light as nested rings of white, each filled with a sweep gradient around the
 * rect. The brightness along a ring comes from one quadrant of angle stops, mirrored to a full
 * turn once and shared by the rings, while each ring adds its own depth, width and strength.
 */
#include "lumiq_ui/glass/liquid_glass_rim.h"

#include "lumiq_ui/glass/glass_profiles.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_path.h"

#include <algorithm>
#include <numbers>

namespace lumiq {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The radius shrinks by the same inset as the sides, so nested outlines keep an even gap at the
// corners: radius 20 at inset 3 becomes 17, and an inset above the radius gives square corners.
QPainterPath superellipse(const QRectF& rect, double radius, double inset)
{
    return toolkit::roundedPath(rect.adjusted(inset, inset, -inset, -inset),
                                toolkit::BorderRadius::circular(std::max(0.0, radius - inset)),
                                toolkit::CornerStyle::Superellipse);
}

struct SweepStop {
    double position;
    double lit;
};

// The quadrant's stops mirrored around the whole turn. Angles are measured from the vertical
// axis; the sweep runs clockwise from the positive x axis, so the top is at three quarters.
std::vector<SweepStop> sweepStops(const std::array<RimAngleStop, 8>& quadrant)
{
    std::vector<SweepStop> stops;
    stops.reserve(quadrant.size() * 4);
    for (const RimAngleStop& stop : quadrant) {
        for (const double angle :
             {1.5 * std::numbers::pi + stop.angle, 0.5 * std::numbers::pi - stop.angle,
              0.5 * std::numbers::pi + stop.angle, 1.5 * std::numbers::pi - stop.angle}) {
            // Adding a turn first keeps negative angles out of fmod, and the remainder maps a full
            // turn to 0. A stop at angle 0 lands at 0.75 and 0.25, the top and the bottom, twice
            // each.
            const double wrapped = std::fmod(angle + kTurn, kTurn);
            stops.push_back({wrapped / kTurn, stop.lit});
        }
    }
    // The mirrored angles come out of order, while gradient stops have to ascend.
    std::sort(stops.begin(), stops.end(),
              [](const SweepStop& a, const SweepStop& b) { return a.position < b.position; });
    return stops;
}

} // namespace

LiquidGlassRim LiquidGlassRim::scaled(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    return {bevelOuter * t, bevelNear * t, bevelInner * t, shine * t};
}

void LiquidGlassRim::paintShine(toolkit::Canvas& canvas, const QRectF& rect, double radius) const
{
    if (rect.isEmpty())
        return;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const std::vector<SweepStop> stops = sweepStops(rimAngleStops(rect.size(), r));
    for (const RimRing& ring : kRimRings) {
        toolkit::SweepGradient gradient;
        for (const SweepStop& stop : stops) {
            // The three factors multiply, and the cap keeps a strong shine within a valid alpha.
            const double alpha = std::min(1.0, shine * ring.lit * stop.lit);
            gradient.colors.push_back(toolkit::Color(0xFFFFFFFF).withAlpha(alpha));
            gradient.stops.push_back(stop.position);
        }
        // Two outlines under the odd-even rule leave just the band between them, ring.width wide.
        QPainterPath band = superellipse(rect, r, ring.depth);
        band.addPath(superellipse(rect, r, ring.depth + ring.width));
        band.setFillRule(Qt::OddEvenFill);
        canvas.fillPath(band, toolkit::gradientBrush(gradient, rect),
                        QPainter::CompositionMode_Plus);
    }
}

} // namespace lumiq
