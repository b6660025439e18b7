/*
 * Paints a shape decoration over the box's full rectangle, before or after the child as the
 * position says. The setters ask for a repaint and no layout, since none of the three values
 * enters the box's size.
 */
#include "toolkit/rendering/render_decorated_box.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderDecoratedBox::setDecoration(ShapeDecoration decoration)
{
    if (decoration == m_decoration)
        return;
    m_decoration = std::move(decoration);
    markNeedsPaint();
}

void RenderDecoratedBox::setPosition(DecorationPosition position)
{
    if (position == m_position)
        return;
    m_position = position;
    markNeedsPaint();
}

void RenderDecoratedBox::setTextDirection(TextDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    markNeedsPaint();
}

void RenderDecoratedBox::paint(PaintingContext& context, QPointF offset)
{
    const QRectF rect(offset, size());
    if (m_position == DecorationPosition::Background)
        m_decoration.paint(context.canvas(), rect, m_direction);
    RenderProxyBox::paint(context, offset);
    if (m_position == DecorationPosition::Foreground)
        m_decoration.paint(context.canvas(), rect, m_direction);
}

bool RenderDecoratedBox::hitTestSelf(QPointF position)
{
    // The position is local, so the shape is built at the origin; a point inside the rectangle but
    // outside the outline, as at a rounded corner, does not hit the box itself.
    return m_decoration.outerPath(QRectF(QPointF(), size()), m_direction).contains(position);
}

} // namespace toolkit
