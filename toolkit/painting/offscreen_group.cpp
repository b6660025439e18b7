#include "toolkit/painting/offscreen_group.h"

#include <QImage>
#include <QPaintDevice>

namespace toolkit {

void composeOffscreen(QPainter& painter, const QRectF& bounds,
                      const std::function<void(QPainter&)>& draw,
                      const std::function<void(QImage&, QPoint origin)>& finish)
{
    const QTransform device = painter.transform();
    QRect area = device.mapRect(bounds).toAlignedRect();
    if (const QPaintDevice* target = painter.device()) {
        const double dpr = target->devicePixelRatioF();
        area &= QRect(0, 0, int(target->width() * dpr), int(target->height() * dpr));
    }
    if (painter.hasClipping())
        area &= device.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (area.isEmpty())
        return;
    QImage group(area.size(), QImage::Format_ARGB32_Premultiplied);
    group.fill(Qt::transparent);
    {
        QPainter inner(&group);
        inner.setRenderHints(painter.renderHints());
        inner.translate(-area.topLeft());
        inner.setTransform(device, true);
        draw(inner);
    }
    finish(group, area.topLeft());
    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), group);
    painter.restore();
}

} // namespace toolkit
