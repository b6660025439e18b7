#include "toolkit/painting/display_list.h"

#include "toolkit/painting/gaussian_blur.h"

#include <cmath>

namespace toolkit {

namespace {

void drawShadow(QPainter& painter, const DisplayList::DrawShadow& shadow)
{
    const QTransform device = painter.deviceTransform();
    // The blur is computed in device pixels; sigma is given in logical units of the list.
    const double scale = std::sqrt(std::abs(device.determinant()));
    const double sigma = shadow.sigma * scale;
    const int margin = int(std::ceil(sigma * 3));
    const QRect bounds = device.map(shadow.path)
                             .boundingRect()
                             .toAlignedRect()
                             .adjusted(-margin, -margin, margin, margin);
    if (bounds.isEmpty())
        return;
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter shape(&image);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.translate(-bounds.topLeft());
        shape.setTransform(device, true);
        shape.fillPath(shadow.path, shadow.color);
    }
    gaussianBlur(image, sigma);
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    image.setDevicePixelRatio(dpr);
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(bounds.topLeft()) / dpr, image);
    painter.restore();
}

} // namespace

void DisplayList::replay(QPainter& painter) const
{
    int depth = 0;
    for (const Command& command : m_commands) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, Save>) {
                    painter.save();
                    ++depth;
                } else if constexpr (std::is_same_v<T, Restore>) {
                    painter.restore();
                    --depth;
                } else if constexpr (std::is_same_v<T, Transform>) {
                    painter.setTransform(c.matrix, true);
                } else if constexpr (std::is_same_v<T, ClipPath>) {
                    painter.setClipPath(c.path, Qt::IntersectClip);
                } else if constexpr (std::is_same_v<T, FillPath>) {
                    const auto mode = painter.compositionMode();
                    painter.setCompositionMode(c.blend);
                    painter.fillPath(c.path, c.brush);
                    painter.setCompositionMode(mode);
                } else if constexpr (std::is_same_v<T, StrokePath>) {
                    painter.strokePath(c.path, c.pen);
                } else if constexpr (std::is_same_v<T, DrawImage>) {
                    painter.drawImage(c.target, c.image);
                } else if constexpr (std::is_same_v<T, DrawShadow>) {
                    drawShadow(painter, c);
                } else if constexpr (std::is_same_v<T, DrawGlyphRun>) {
                    painter.setPen(c.color);
                    painter.drawGlyphRun(c.origin, c.glyphs);
                }
            },
            command);
    }
    // An unbalanced list must not leak its state into whoever replays after it.
    for (; depth > 0; --depth)
        painter.restore();
}

} // namespace toolkit
