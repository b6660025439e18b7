#pragma once

#include "toolkit/painting/border_radius.h"

#include <QPainterPath>
#include <QRectF>

#include <optional>
#include <variant>
#include <vector>

namespace lumiq {

// A pane with rounded corners.
struct LiquidGlassCorners {
    toolkit::BorderRadius radius;

    bool operator==(const LiquidGlassCorners&) const = default;
};

// A pane of any outline, in the pane's local coordinates (origin at its top-left).
struct LiquidGlassOutline {
    QPainterPath path;
};

// Neighbouring controls merged into one glass body: its outline, the boxes it joins (only the
// first six reach the shader), the join blend of each neighbouring pair and an optional morph
// factor.
struct LiquidGlassGoo {
    QPainterPath path;
    std::vector<QRectF> boxes;
    std::vector<double> joins;
    std::optional<double> morph;
};

using LiquidGlassShape = std::variant<LiquidGlassCorners, LiquidGlassOutline, LiquidGlassGoo>;

} // namespace lumiq
