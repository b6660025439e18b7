#pragma once

#include <QPainterPath>
#include <QSizeF>

namespace lumiq {

// Gives a glass pane an outline of its own instead of rounded corners.
class LiquidGlassClipper {
public:
    virtual ~LiquidGlassClipper() = default;
    // The outline for a box of the size, in the box's coordinates; any non-empty size has one.
    [[nodiscard]] virtual QPainterPath clip(QSizeF size) const = 0;
    // Whether this clipper's outline differs from the older one of the same type.
    [[nodiscard]] virtual bool shouldReclip(const LiquidGlassClipper& old) const = 0;
};

} // namespace lumiq
