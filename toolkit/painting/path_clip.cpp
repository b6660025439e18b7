#include "toolkit/painting/path_clip.h"

#include <cmath>

namespace toolkit {
namespace {

bool onWholePixels(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

} // namespace

bool isRectangle(const QPainterPath& path, const QRectF& bounds)
{
    QPainterPath rectangle;
    rectangle.addRect(bounds);
    rectangle.setFillRule(path.fillRule());
    return path == rectangle;
}

void intersectClip(QPainter& painter, const QPainterPath& path)
{
    const QTransform device = painter.deviceTransform();
    if (path.elementCount() == 5 && device.type() <= QTransform::TxScale) {
        const QRectF bounds = path.boundingRect();
        const QRectF onDevice = device.mapRect(bounds);
        if (onWholePixels(onDevice.left()) && onWholePixels(onDevice.top()) &&
            onWholePixels(onDevice.right()) && onWholePixels(onDevice.bottom()) &&
            isRectangle(path, bounds)) {
            painter.setClipRect(bounds, Qt::IntersectClip);
            return;
        }
    }
    painter.setClipPath(path, Qt::IntersectClip);
}

} // namespace toolkit
