#pragma once

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"

#include <QImage>

namespace widgets {

// Paints the image as large as it fits in the box, centred, keeping its aspect ratio; repaints
// only for another image.
class FittedImagePainter final : public toolkit::CustomPainter {
public:
    explicit FittedImagePainter(QImage image) : m_image(std::move(image)) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const QSizeF fitted = QSizeF(m_image.size()).scaled(size, Qt::KeepAspectRatio);
        toolkit::DisplayList::DrawImage draw;
        draw.target = QRectF(
            QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
            fitted);
        draw.image = m_image;
        draw.sampling = toolkit::DisplayList::Sampling::Bilinear;
        canvas.drawImage(std::move(draw));
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const FittedImagePainter*>(&old);
        return !previous || previous->m_image.cacheKey() != m_image.cacheKey();
    }

private:
    QImage m_image;
};

} // namespace widgets
