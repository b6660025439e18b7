#include "toolkit/painting/rasterised_layer.h"

#include "toolkit/painting/layer_reach.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/recycled_image_memory.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/shown_bounds.h"
#include "toolkit/painting/turned_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace toolkit {

namespace {

// A side longer than this, in device pixels, is not worth an image: it composes live.
constexpr int kLargestRasterisedSide = 4096;

// How far from zero a transform's cross terms may be and still keep the axes.
constexpr double kStraight = 1e-9;

// Whether the transform turns or skews the axes: only then does a replay cost more than
// resampling an image, and a transform that keeps them draws crisper live.
bool turnsTheAxes(const QTransform& device)
{
    const auto zero = [](double value) { return std::abs(value) <= kStraight; };
    const bool alongTheAxes = zero(device.m12()) && zero(device.m21());
    const bool acrossTheAxes = zero(device.m11()) && zero(device.m22());
    return device.isAffine() && !alongTheAxes && !acrossTheAxes;
}

// Whether the transform keeps the axes and scales both alike, without a mirror.
bool keepsTheAxes(const QTransform& device)
{
    return device.isAffine() && std::abs(device.m12()) <= kStraight &&
           std::abs(device.m21()) <= kStraight && device.m11() > 0 &&
           std::abs(device.m11() - device.m22()) <= 1e-6 * device.m11();
}

// Device pixels per unit of the layer; a turn alone keeps it, up to rounding.
double devicePixelsPerUnit(const QTransform& device)
{
    return std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
}

bool sameDeviceScale(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(a, b);
}

// Where a painter drawing into an image can draw, in device pixels; absent on other devices.
std::optional<QRectF> drawableDeviceArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    QRectF area = static_cast<const QImage*>(device)->rect();
    if (painter.hasClipping())
        area &= painter.deviceTransform().mapRect(painter.clipBoundingRect());
    return area;
}

// The part of `image` that is not clear, with a clear pixel around it where the image has one: a
// turned image is sampled between its pixels, and its edge then blends into clear ones as the
// whole image's did. A card's image holds the reach of its shadows, and every frame of a sway
// would turn their clear margins too.
QRect litPart(const QImage& image)
{
    const QRect lit = shownBounds<QRgb>(image, [](QRgb pixel) { return pixel != 0; });
    return lit.isEmpty() ? lit : lit.adjusted(-1, -1, 1, 1) & image.rect();
}

} // namespace

void RasterisedLayer::see(std::vector<Seen>& seen) const
{
    std::vector<const ContainerLayer*> open{this};
    while (!open.empty()) {
        const ContainerLayer* container = open.back();
        open.pop_back();
        for (const std::shared_ptr<Layer>& child : container->children()) {
            const auto* moved = dynamic_cast<const OffsetLayer*>(child.get());
            seen.push_back({child, moved ? moved->offset() : QPointF()});
            if (isPlainContainer(*child))
                open.push_back(static_cast<const ContainerLayer*>(child.get()));
        }
    }
}

void RasterisedLayer::rasterise(const QPainter& painter, const QRectF& reach, double scale) const
{
    const QRect pixels = QRectF(reach.topLeft() * scale, reach.size() * scale).toAlignedRect();
    if (pixels.isEmpty() || pixels.width() > kLargestRasterisedSide ||
        pixels.height() > kLargestRasterisedSide) {
        m_pixels = QImage();
        return;
    }
    // A card that changes while it sways is rasterised again every frame at the same size: its
    // old pixels' memory serves, and a card scrolled in takes that of one scrolled out, where a
    // new image would fault every page of it in afresh.
    QImage image = std::exchange(m_pixels, QImage());
    if (image.size() != pixels.size() || !image.isDetached()) {
        // Let go of first: its memory may be the one that fits.
        image = QImage();
        image = RecycledImageMemory::shared().take(pixels.size());
        if (image.isNull())
            return;
    }
    image.fill(Qt::transparent);
    {
        QPainter inner(&image);
        inner.setRenderHints(painter.renderHints());
        inner.translate(-pixels.topLeft());
        inner.scale(scale, scale);
        composeChildren(inner);
    }
    m_lit = litPart(image);
    m_pixels = std::move(image);
    m_origin = pixels.topLeft();
}

void RasterisedLayer::compose(QPainter& painter) const
{
    const QTransform device = painter.deviceTransform();
    const bool straight = keepsTheAxes(device);
    const std::optional<QRectF> reach =
        turnsTheAxes(device) || (m_when == RasterisedWhen::TurnedOrStraight && straight)
            ? layersReach(children())
            : std::nullopt;
    if (!reach) {
        composeChildren(painter);
        return;
    }
    if (const std::optional<QRectF> area = drawableDeviceArea(painter);
        reach->isEmpty() || (area && !device.mapRect(*reach).intersects(*area)))
        return;
    const double scale = devicePixelsPerUnit(device);
    std::vector<Seen> seen;
    see(seen);
    const std::lock_guard lock(m_mutex);
    // Children grown or shrunk a little (a lifted card) are drawn from the image they had,
    // resampled, and once the scale holds from that image resampled once: taken again at a new
    // scale, they would rasterise every glyph, blur and mask afresh, in one frame, for pixels a
    // tenth of a pixel sharper.
    constexpr double kMostResampledGrowth = 1.1;
    const bool resampled = m_when == RasterisedWhen::TurnedOrStraight && straight && m_scale > 0 &&
                           scale / m_scale <= kMostResampledGrowth &&
                           m_scale / scale <= kMostResampledGrowth;
    if (seen != m_taken || (!sameDeviceScale(scale, m_scale) && !resampled)) {
        m_taken = std::move(seen);
        m_scale = scale;
        m_resampled = QImage();
        m_resampledScale = 0;
        rasterise(painter, *reach, scale);
    }
    const bool holds = sameDeviceScale(scale, m_lastScale);
    m_lastScale = scale;
    if (m_pixels.isNull()) {
        composeChildren(painter);
        return;
    }
    if (m_lit.isEmpty())
        return;
    const QPoint litOrigin = m_origin + m_lit.topLeft();
    if (straight && sameDeviceScale(scale, m_scale)) {
        drawOnWholePixels(painter, device.map(QPointF(litOrigin) / m_scale), m_pixels, m_lit);
        return;
    }
    if (straight && holds) {
        if (!sameDeviceScale(scale, m_resampledScale))
            resampleAt(scale);
        if (!m_resampled.isNull()) {
            drawOnWholePixels(painter, device.map(QPointF(m_resampledOrigin) / scale), m_resampled,
                              m_resampled.rect());
            return;
        }
    }
    const QTransform toDevice = QTransform::fromTranslate(litOrigin.x(), litOrigin.y()) *
                                QTransform::fromScale(1 / m_scale, 1 / m_scale) * device;
    if (straight ? drawSlightlyScaledImage(painter, m_pixels, m_lit, toDevice)
                 : drawSlightlyTurnedImage(painter, m_pixels, m_lit, toDevice))
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(litOrigin) / m_scale, QSizeF(m_lit.size()) / m_scale),
                      m_pixels, QRectF(m_lit));
    painter.restore();
}

void RasterisedLayer::resampleAt(double scale) const
{
    m_resampledScale = scale;
    const QPoint litOrigin = m_origin + m_lit.topLeft();
    const QTransform toResampled = QTransform::fromTranslate(litOrigin.x(), litOrigin.y()) *
                                   QTransform::fromScale(scale / m_scale, scale / m_scale);
    const QRect covered = toResampled.mapRect(QRectF(QPointF(), m_lit.size())).toAlignedRect();
    m_resampled = QImage();
    m_resampled = RecycledImageMemory::shared().take(covered.size());
    if (m_resampled.isNull())
        return;
    m_resampled.fill(Qt::transparent);
    m_resampledOrigin = covered.topLeft();
    bool drawn = false;
    {
        QPainter into(&m_resampled);
        drawn = drawSlightlyScaledImage(
            into, m_pixels, m_lit,
            toResampled * QTransform::fromTranslate(-covered.left(), -covered.top()));
    }
    if (!drawn)
        m_resampled = QImage();
}

void RasterisedLayer::drawOnWholePixels(QPainter& painter, QPointF at, const QImage& image,
                                        const QRect& source)
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    painter.setWorldTransform(QTransform::fromTranslate(std::round(at.x()), std::round(at.y())) *
                              QTransform::fromScale(1 / dpr, 1 / dpr));
    drawImageInBands(painter, QPointF(), image, source);
    painter.restore();
}

} // namespace toolkit
