/*
 * Strokes a shape's side and finds the outline within it, both by asking the subclass's
 * pathInflatedBy for a shifted outline.
 */
#include "toolkit/painting/shape_border.h"

#include "toolkit/painting/canvas.h"

#include <QPen>

namespace toolkit {

QPainterPath ShapeBorder::innerPath(const QRectF& rect, TextDirection direction) const
{
    if (m_side.paintsNothing())
        return outerPath(rect, direction);
    // A side 4 wide has 4 inside the edge at alignment -1, 2 at 0 and none at 1.
    const double inside = m_side.width * (1.0 - m_side.strokeAlign) / 2;
    return pathInflatedBy(rect, -inside, direction);
}

void ShapeBorder::paint(Canvas& canvas, const QRectF& rect, TextDirection direction) const
{
    if (m_side.paintsNothing())
        return;
    QPen pen(m_side.color.toQColor(), m_side.width);
    pen.setJoinStyle(Qt::MiterJoin);
    canvas.strokePath(pathInflatedBy(rect, m_side.strokeOffset(), direction), pen);
}

} // namespace toolkit
