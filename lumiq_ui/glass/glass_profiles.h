#pragma once

#include "lumiq_ui/glass/liquid_glass_shape.h"

#include <QPointF>
#include <QSizeF>

#include <array>

namespace lumiq {

struct LiquidGlassRim;

// The shader never sees a path: a pane's shape reaches it as these fixed-size blocks of numbers,
// which are also what tests inspect.
using CornerJointBlock = std::array<double, 48>;
using EdgeProfile = std::array<double, 64>;
using GooBlock = std::array<double, 68>;
using RimLightBlock = std::array<double, 40>;

// One superellipse corner along one axis: where the flat edge joins the curve, the exponent of
// the curve and the circle that continues it into the corner.
struct CornerJoint {
    QPointF center;
    QPointF joint;
    double n = 0.0;
    double radius = 0.0;

    bool operator==(const CornerJoint&) const = default;
};

struct JointExponent {
    double n = 0.0;
    // Where along the half extent the curve starts, as 1 − 1 ÷ k of the table.
    double v = 0.0;
};

// The exponent for a ratio of extent to radius: interpolated in the table, held at its first row
// below it and extrapolated above its last.
[[nodiscard]] JointExponent jointExponentFor(double ratio);

// The joint for a half extent and a corner radius; all zero for a radius of 0.001 or less.
[[nodiscard]] CornerJoint cornerJoint(double halfExtent, double radius);

// Twelve values per corner, top-left, top-right, bottom-right, bottom-left, from each corner's
// radius and the pane's size.
[[nodiscard]] CornerJointBlock cornerJointBlock(const toolkit::BorderRadius& radius, QSizeF size);

// The distance from the centre to the outline in each of 64 directions; directions the outline
// does not cross stay 0.
[[nodiscard]] EdgeProfile edgeProfile(const QPainterPath& path, QPointF center);

// The boxes of a goo body, their joins and morph factor.
[[nodiscard]] GooBlock gooBlock(const LiquidGlassGoo& goo);

// The angular rim light of a rim on a pane of the size, from the top-left corner radius.
[[nodiscard]] RimLightBlock rimLightBlock(const LiquidGlassRim& rim, QSizeF size, double radius);

// The rim light's angles, as (along, down, lit): how far along the top edge and down the side,
// in corner radii, each angular stop sits, and how bright it is.
struct RimAngle {
    double along;
    double down;
    double lit;
};
inline constexpr std::array<RimAngle, 6> kRimAngles{{{1.53, 0.0, 0.68},
                                                     {1.0, 0.0, 0.48},
                                                     {0.3, 0.3, 0.38},
                                                     {0.0, 1.0, 0.17},
                                                     {0.0, 1.5, 0.07},
                                                     {0.0, 2.0, 0.03}}};

// The rim light's rings inward from the edge: depth, brightness and width.
struct RimRing {
    double depth;
    double lit;
    double width;
};
inline constexpr std::array<RimRing, 9> kRimRings{{{0, 1.0, 1.0 / 3},
                                                   {1.0 / 3, 0.7, 1.0 / 3},
                                                   {2.0 / 3, 0.47, 1.0 / 3},
                                                   {1, 0.18, 2.0 / 3},
                                                   {5.0 / 3, 0.12, 2.0 / 3},
                                                   {7.0 / 3, 0.085, 2.0 / 3},
                                                   {3, 0.065, 2.0 / 3},
                                                   {11.0 / 3, 0.045, 2.0 / 3},
                                                   {13.0 / 3, 0.035, 2.0 / 3}}};

struct RimAngleStop {
    // Radians from the vertical axis, from the top edge's middle (0) to the side's (π ÷ 2).
    double angle;
    double lit;
};
// The eight angular stops of one quadrant for the corner radius on a pane of the size.
[[nodiscard]] std::array<RimAngleStop, 8> rimAngleStops(QSizeF size, double radius);

} // namespace lumiq
