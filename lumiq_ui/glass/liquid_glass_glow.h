#pragma once

#include <QPointF>

namespace lumiq {

// A soft light inside a pane, in the pane's local coordinates. The default is no glow.
struct LiquidGlassGlow {
    QPointF center;
    double radius = 1.0;
    double intensity = 0.0;
    double weight = 0.0;

    bool operator==(const LiquidGlassGlow&) const = default;
};

} // namespace lumiq
