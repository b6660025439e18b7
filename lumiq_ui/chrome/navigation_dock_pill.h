#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/render_component.h"

#include <QRectF>

namespace lumiq {

// A stadium the dock paints under its items (the resting lens, the hover highlight). It fills
// the area it is given and draws the pill at a rectangle of that area, so moving the pill only
// repaints it. It takes no pointer.
class RenderDockPill final : public toolkit::RenderBox {
public:
    RenderDockPill(QRectF rect, toolkit::Color color) : m_rect(rect), m_color(color) {}

    [[nodiscard]] QRectF rect() const { return m_rect; }
    [[nodiscard]] toolkit::Color color() const { return m_color; }
    void setPill(QRectF rect, toolkit::Color color);

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }

private:
    QRectF m_rect;
    toolkit::Color m_color;
};

class DockPill final : public toolkit::RenderComponent {
public:
    // The rectangle is in the area's coordinates, already mirrored for right-to-left layouts.
    DockPill(QRectF rect, toolkit::Color color) : RenderComponent(), m_rect(rect), m_color(color) {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    QRectF m_rect;
    toolkit::Color m_color;
};

} // namespace lumiq
