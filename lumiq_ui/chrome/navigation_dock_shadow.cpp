/*
 * Renders the dock's shadows into one blurred image and draws that image on each paint.
 * DockShadowPainter::paint asks shadowImageFor for a picture that matches size, pixel ratio and
 * shadow list; on a miss, blurred makes it with the margin reachOf works out. The pictures are
 * kept per thread, outside the painters, so a new painter with equal values finds the earlier one.
 */
#include "lumiq_ui/chrome/navigation_dock_shadow.h"

#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/gaussian_blur.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/painting/shape_border.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <deque>

namespace lumiq {
namespace {

// A window shows one dock; a few sizes cover it resizing and a gallery of docks.
constexpr std::size_t kKeptDockShadows = 8;

struct DockShadowImage {
    QSizeF size;
    double devicePixelRatio;
    std::vector<toolkit::BoxShadow> shadows;
    // The logical rectangle the image covers, around the box at the origin.
    QRectF rect;
    QImage image;
};

// Three sigmas of blur, where a Gaussian has all but faded, plus the spread and the larger offset.
// Sigma 4, spread 0 and offset (0, 6) give 12 + 0 + 6 = 18.
double reachOf(const std::vector<toolkit::BoxShadow>& shadows)
{
    double reach = 0;
    for (const toolkit::BoxShadow& shadow : shadows)
        reach =
            std::max(reach, 3 * shadow.blurSigma() + shadow.spreadRadius +
                                std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y())));
    return std::ceil(reach);
}

DockShadowImage blurred(QSizeF size, double devicePixelRatio,
                        const std::vector<toolkit::BoxShadow>& shadows)
{
    const double reach = reachOf(shadows);
    const QRectF rect = QRectF(QPointF(), size).adjusted(-reach, -reach, reach, reach);
    // A 200 by 64 box with reach 18 at ratio 2 makes 236 by 100 logical, so 472 by 200 pixels.
    const QSize pixels = (rect.size() * devicePixelRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (const toolkit::BoxShadow& shadow : shadows) {
        // Each shadow has its own layer, as blurring the shared image would blur the earlier
        // shadows again.
        QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // This painter's scope ends before the blur, which rewrites the layer's pixels.
            QPainter shape(&layer);
            shape.setRenderHint(QPainter::Antialiasing);
            shape.scale(devicePixelRatio, devicePixelRatio);
            shape.translate(-rect.topLeft() + shadow.offset);
            const QRectF spread = QRectF(QPointF(), size)
                                      .adjusted(-shadow.spreadRadius, -shadow.spreadRadius,
                                                shadow.spreadRadius, shadow.spreadRadius);
            shape.fillPath(superellipseShape(1000)->outerPath(spread),
                           toolkit::sameThreadBrush(shadow.color.toQColor(), shape));
        }
        toolkit::gaussianBlur(layer, shadow.blurSigma() * devicePixelRatio);
        QPainter into(&image);
        into.drawImage(0, 0, layer);
    }
    return {size, devicePixelRatio, shadows, rect, std::move(image)};
}

// The reference holds until the entry is dropped, which a later miss can do, so use it at once.
// The entry made longest ago goes first; a hit does not renew it.
const DockShadowImage& shadowImageFor(QSizeF size, double devicePixelRatio,
                                      const std::vector<toolkit::BoxShadow>& shadows)
{
    thread_local std::deque<DockShadowImage> kept;
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const DockShadowImage& entry) {
        return entry.size == size && entry.devicePixelRatio == devicePixelRatio &&
               entry.shadows == shadows;
    });
    if (found != kept.end())
        return *found;
    if (kept.size() >= kKeptDockShadows)
        kept.pop_back();
    kept.push_front(blurred(size, devicePixelRatio, shadows));
    return kept.front();
}

} // namespace

void DockShadowPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    if (size.isEmpty() || m_shadows.empty())
        return;
    const DockShadowImage& shadow = shadowImageFor(size, m_devicePixelRatio, m_shadows);
    canvas.drawImage(shadow.rect, shadow.image);
}

bool DockShadowPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* before = dynamic_cast<const DockShadowPainter*>(&old);
    return !before || before->m_shadows != m_shadows ||
           before->m_devicePixelRatio != m_devicePixelRatio;
}

} // namespace lumiq
