#include "toolkit/painting/same_thread_brush.h"

#include <QLinearGradient>

namespace toolkit {
namespace {

bool blendsInPool(const QBrush& brush, const QPainter& painter)
{
    return brush.style() == Qt::SolidPattern &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           (brush.color().alpha() < 255 || painter.opacity() < 1);
}

} // namespace

QBrush sameThreadBrush(const QBrush& brush, const QPainter& painter)
{
    if (!blendsInPool(brush, painter))
        return brush;
    QLinearGradient flat(0, 0, 0, 1);
    flat.setColorAt(0, brush.color());
    flat.setColorAt(1, brush.color());
    return QBrush(flat);
}

QPen sameThreadPen(const QPen& pen, const QPainter& painter)
{
    if (!blendsInPool(pen.brush(), painter))
        return pen;
    QPen drawn = pen;
    drawn.setBrush(sameThreadBrush(pen.brush(), painter));
    return drawn;
}

} // namespace toolkit
