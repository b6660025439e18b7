/*
 * Turns rectangle clips and fills into path ones, so both are recorded as path commands.
 */
#include "toolkit/painting/canvas.h"

namespace toolkit {

void Canvas::clipRect(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    clipPath(path);
}

void Canvas::fillRect(const QRectF& rect, Color color)
{
    QPainterPath path;
    path.addRect(rect);
    fillPath(path, color);
}

} // namespace toolkit
