#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/layer.h"

#include <QRectF>

namespace lumiq {

// A colour laid over a rectangle (a dimming barrier), kept as a layer of its own kind so that
// the glass capture can recognise it: where it covers a pane's whole capture, its colour goes to
// the glass as a uniform instead of into the captured pixels, and a dimming animation changes no
// picture the capture compares. Its one child is the picture filling the rectangle.
class LiquidGlassVeilLayer final : public toolkit::ContainerLayer {
public:
    [[nodiscard]] toolkit::Color color() const { return m_color; }
    [[nodiscard]] const QRectF& rect() const { return m_rect; }
    void setColor(toolkit::Color color) { m_color = color; }
    void setRect(const QRectF& rect) { m_rect = rect; }

private:
    toolkit::Color m_color;
    QRectF m_rect;
};

} // namespace lumiq
