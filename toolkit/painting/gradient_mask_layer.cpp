#include "toolkit/painting/gradient_mask_layer.h"

#include "toolkit/painting/offscreen_group.h"
#include "toolkit/painting/same_thread_blending.h"

#include <QPaintDevice>
#include <QRegion>

#include <cmath>
#include <limits>
#include <optional>

namespace toolkit {

namespace {

// How far past the last opaque stop the mask may already dim a pixel: Qt samples gradients from a
// table, so a pixel just before a stop can take the colour of the entry after it.
constexpr int kStopMargin = 2;

// How far along the gradient, from its start, every colour stays opaque; empty when the first
// colour is not.
std::optional<double> opaqueReach(const LinearGradient& gradient)
{
    std::optional<double> reach;
    double previous = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < gradient.colors.size(); ++i) {
        const double stop = i < gradient.stops.size() ? gradient.stops[i]
                            : gradient.colors.size() > 1
                                ? double(i) / double(gradient.colors.size() - 1)
                                : 0.0;
        // Stops out of order are sorted by Qt; leave such a gradient to the whole mask.
        if (stop < previous)
            return std::nullopt;
        previous = stop;
        if (gradient.colors[i].alpha() != 255)
            return reach;
        reach = stop;
    }
    return reach ? std::optional<double>(std::numeric_limits<double>::infinity()) : std::nullopt;
}

// The part of the rectangle the mask leaves as it is, for a gradient along one axis.
std::optional<QRectF> opaquePart(const QRectF& rect, const LinearGradient& gradient)
{
    const std::optional<double> reach = opaqueReach(gradient);
    if (!reach)
        return std::nullopt;
    const QPointF begin = gradient.begin.within(rect);
    const QPointF end = gradient.end.within(rect);
    if (begin == end)
        return std::nullopt;
    if (std::isinf(*reach))
        return rect;
    QRectF part = rect;
    if (begin.x() == end.x()) {
        const double edge = begin.y() + *reach * (end.y() - begin.y());
        if (end.y() > begin.y())
            part.setBottom(std::min(rect.bottom(), edge));
        else
            part.setTop(std::max(rect.top(), edge));
    } else if (begin.y() == end.y()) {
        const double edge = begin.x() + *reach * (end.x() - begin.x());
        if (end.x() > begin.x())
            part.setRight(std::min(rect.right(), edge));
        else
            part.setLeft(std::max(rect.left(), edge));
    } else {
        return std::nullopt;
    }
    return part.isValid() ? std::optional<QRectF>(part) : std::nullopt;
}

// The device pixels wholly inside `area`, less the margin.
QRect innerPixels(const QRectF& area)
{
    const QRect inner(
        QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
        QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    return inner.adjusted(kStopMargin, kStopMargin, -kStopMargin, -kStopMargin);
}

// Runs `compose` with the painter clipped to whole device pixels.
template <typename Compose>
void clippedToPixels(QPainter& painter, const QRect& pixels, Compose&& compose)
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    const QTransform world = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRect(QRectF(QPointF(pixels.topLeft()) / dpr, QSizeF(pixels.size()) / dpr),
                        Qt::IntersectClip);
    painter.setWorldTransform(world);
    compose();
    painter.restore();
}

} // namespace

void GradientMaskLayer::compose(QPainter& painter) const
{
    if (m_rect.isEmpty())
        return;
    // A fade usually dims only a band at one end. The rest goes straight to the target, and only
    // the band and the rectangle's edges are grouped and masked: a group over the whole rectangle
    // cost five passes over every pixel of it each frame.
    const QTransform device = painter.deviceTransform();
    const std::optional<QRectF> opaque =
        device.type() <= QTransform::TxScale ? opaquePart(m_rect, m_gradient) : std::nullopt;
    const QRect direct = opaque ? innerPixels(device.mapRect(*opaque)) : QRect();
    if (direct.isEmpty()) {
        composeMasked(painter);
        return;
    }
    clippedToPixels(painter, direct, [&] { composeChildren(painter); });
    const QRegion rest = QRegion(device.mapRect(m_rect).toAlignedRect()) - QRegion(direct);
    for (const QRect& part : rest)
        clippedToPixels(painter, part, [&] { composeMasked(painter); });
}

void GradientMaskLayer::composeMasked(QPainter& painter) const
{
    const QTransform device = painter.deviceTransform();
    composeOffscreen(
        painter, m_rect, [this](QPainter& inner) { composeChildren(inner); },
        [&](QImage& group, QPoint origin) {
            // The mask covers the whole group, so that what lies outside the rectangle goes too.
            const QImage mask =
                m_mask.maskFor(device, origin, group.size(), group.rect(), [this](QPainter& shade) {
                    shade.fillRect(m_rect, gradientBrush(m_gradient, m_rect));
                });
            QPainter apply(&group);
            apply.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            drawImageInBands(apply, QPointF(), mask, group.rect());
        });
}

} // namespace toolkit
