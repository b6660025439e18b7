#include "toolkit/painting/same_thread_blending.h"

#include <QLinearGradient>

#include <algorithm>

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

void drawImageInBands(QPainter& painter, QPointF at, const QImage& image, const QRect& source)
{
    const double ratio = image.devicePixelRatio();
    for (int row = 0; row < source.height(); row += kSameThreadBandRows) {
        const int rows = std::min(kSameThreadBandRows, source.height() - row);
        painter.drawImage(at + QPointF(0, row / ratio), image,
                          QRect(source.left(), source.top() + row, source.width(), rows));
    }
}

void fillRectInBands(QPainter& painter, const QRect& rect, const QColor& color)
{
    for (int top = rect.top(); top <= rect.bottom(); top += kSameThreadBandRows)
        painter.fillRect(QRect(rect.left(), top, rect.width(),
                               std::min(kSameThreadBandRows, rect.bottom() + 1 - top)),
                         color);
}

} // namespace toolkit
