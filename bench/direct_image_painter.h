#pragma once

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/rendering/custom_painter.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <utility>

namespace bench {

// An image drawn straight to its box, smoothly scaled: the reference that icon benches measure
// their icons against.
class DirectImagePainter final : public toolkit::CustomPainter {
public:
    explicit DirectImagePainter(QImage image) : m_image(std::move(image)) {}
    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        toolkit::DisplayList::DrawImage draw;
        draw.target = QRectF(QPointF(), size);
        draw.image = m_image;
        draw.sampling = toolkit::DisplayList::Sampling::Bilinear;
        canvas.drawImage(std::move(draw));
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter&) const override { return false; }

private:
    QImage m_image;
};

} // namespace bench
