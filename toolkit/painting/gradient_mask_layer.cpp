#include "toolkit/painting/gradient_mask_layer.h"

#include "toolkit/painting/offscreen_group.h"

namespace toolkit {

void GradientMaskLayer::compose(QPainter& painter) const
{
    if (m_rect.isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    composeOffscreen(
        painter, m_rect, [this](QPainter& inner) { composeChildren(inner); },
        [&](QImage& group, QPoint origin) {
            // The mask covers the whole group, so that what lies outside the rectangle goes too.
            QImage mask(group.size(), QImage::Format_ARGB32_Premultiplied);
            mask.fill(Qt::transparent);
            {
                QPainter shade(&mask);
                shade.translate(-origin);
                shade.setTransform(device, true);
                shade.fillRect(m_rect, gradientBrush(m_gradient, m_rect));
            }
            QPainter apply(&group);
            apply.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            apply.drawImage(0, 0, mask);
        });
}

} // namespace toolkit
