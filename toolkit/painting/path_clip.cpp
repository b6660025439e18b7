#include "toolkit/painting/path_clip.h"

#include <cmath>
#include <optional>

namespace toolkit {
namespace {

bool onWholePixels(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// The bounds' right and bottom edges are sums that can round off the path's own coordinates.
bool nearly(double value, double expected)
{
    return std::abs(value - expected) <= 1e-9 * (1 + std::abs(expected));
}

// The rectangle `path` is where it lands on whole device pixels.
std::optional<QRectF> wholePixelRectangle(const QPainter& painter, const QPainterPath& path)
{
    const QTransform device = painter.deviceTransform();
    if (path.elementCount() != 5 || device.type() > QTransform::TxScale)
        return std::nullopt;
    const QRectF bounds = path.boundingRect();
    const QRectF onDevice = device.mapRect(bounds);
    if (!onWholePixels(onDevice.left()) || !onWholePixels(onDevice.top()) ||
        !onWholePixels(onDevice.right()) || !onWholePixels(onDevice.bottom()) ||
        !isRectangle(path, bounds))
        return std::nullopt;
    return bounds;
}

} // namespace

// Looked at for every fill and clip a frame draws: read from the elements, without building
// the rectangle's path to compare.
bool isRectangle(const QPainterPath& path, const QRectF& bounds)
{
    if (path.elementCount() != 5)
        return false;
    const QPointF corners[] = {bounds.topLeft(), bounds.topRight(), bounds.bottomRight(),
                               bounds.bottomLeft(), bounds.topLeft()};
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const auto expected = i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement;
        if (element.type != expected || !nearly(element.x, corners[i].x()) ||
            !nearly(element.y, corners[i].y()))
            return false;
    }
    return true;
}

void intersectClip(QPainter& painter, const QPainterPath& path)
{
    if (const std::optional<QRectF> rectangle = wholePixelRectangle(painter, path))
        painter.setClipRect(*rectangle, Qt::IntersectClip);
    else
        painter.setClipPath(path, Qt::IntersectClip);
}

bool fillRectangle(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    if (path.elementCount() != 5 || painter.deviceTransform().type() > QTransform::TxScale)
        return false;
    const QRectF bounds = path.boundingRect();
    if (!isRectangle(path, bounds))
        return false;
    painter.fillRect(bounds, brush);
    return true;
}

} // namespace toolkit
