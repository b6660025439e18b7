/*
 * Paints a stadium-shaped fill for the dock and asks for a repaint, not a layout, when its
 * rectangle or colour changes. DockPill passes its values to the box on each component update.
 */
#include "lumiq_ui/chrome/navigation_dock_pill.h"

#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/painting_context.h"

namespace lumiq {

void RenderDockPill::setPill(QRectF rect, toolkit::Color color)
{
    // An update may well bring equal values; those cost no repaint.
    if (rect == m_rect && color == m_color)
        return;
    m_rect = rect;
    m_color = color;
    markNeedsPaint();
}

void RenderDockPill::paint(toolkit::PaintingContext& context, QPointF offset)
{
    if (m_color.isTransparent() || m_rect.isEmpty())
        return;
    context.canvas().fillPath(superellipseShape(1000)->outerPath(m_rect.translated(offset)),
                              m_color);
}

std::unique_ptr<toolkit::RenderBox> DockPill::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderDockPill>(m_rect, m_color);
}

void DockPill::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderDockPill&>(box).setPill(m_rect, m_color);
}

} // namespace lumiq
