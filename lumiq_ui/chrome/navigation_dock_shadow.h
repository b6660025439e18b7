#pragma once

#include "toolkit/painting/box_shadow.h"
#include "toolkit/rendering/custom_painter.h"

#include <vector>

namespace lumiq {

// The dock's floating shadows under its stadium, blurred once per size and drawn as an image
// from then on. The bar swells and stretches on every frame of a press; a shadow drawn as a
// shape would be blurred afresh at each new scale, while the blurred picture scales with the
// bar at the cost of copying it.
class DockShadowPainter final : public toolkit::CustomPainter {
public:
    DockShadowPainter(std::vector<toolkit::BoxShadow> shadows, double devicePixelRatio)
        : m_shadows(std::move(shadows)), m_devicePixelRatio(devicePixelRatio)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;
    [[nodiscard]] bool hitTest(QPointF) const override { return false; }

private:
    std::vector<toolkit::BoxShadow> m_shadows;
    double m_devicePixelRatio;
};

} // namespace lumiq
