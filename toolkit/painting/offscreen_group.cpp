#include "toolkit/painting/offscreen_group.h"

#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/painting/image_pool.h"
#include "toolkit/painting/same_thread_blending.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>

#include <cmath>

namespace toolkit {

namespace {

// The painter's whole target in device pixels. Images report their size in pixels already;
// other devices report logical pixels.
QRect deviceArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return {};
    if (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap)
        return QRect(0, 0, device->width(), device->height());
    const double dpr = device->devicePixelRatioF();
    return QRect(0, 0, int(std::ceil(device->width() * dpr)),
                 int(std::ceil(device->height() * dpr)));
}

// A fading page is a window-sized group in every frame of its transition: memory kept from one
// frame to the next needs no pages faulted in again.
ImagePool& groupImages()
{
    thread_local ImagePool groups(defaults::kGroupImagePoolEntries,
                                  defaults::kGroupImagePoolSpareBytes);
    return groups;
}

} // namespace

void composeOffscreen(QPainter& painter, const std::optional<QRectF>& bounds,
                      const std::function<void(QPainter&)>& draw,
                      const std::function<void(QImage&, QPoint origin)>& finish)
{
    // The device transform includes the target's pixel ratio, so the group is rasterised at the
    // target's resolution.
    const QTransform device = painter.deviceTransform();
    // A group never reaches past its target: a page's clip composed into a strip of a window's
    // group would otherwise be a group the size of the page.
    QRect area = bounds ? device.mapRect(*bounds).toAlignedRect() : deviceArea(painter);
    if (bounds && painter.device())
        area &= deviceArea(painter);
    if (painter.hasClipping())
        area &= device.mapRect(painter.clipBoundingRect()).toAlignedRect();
    if (area.isEmpty())
        return;
    groupImages().lend(area.size(), deviceArea(painter).size(), [&](QImage& group) {
        {
            QPainter inner(&group);
            inner.setRenderHints(painter.renderHints());
            inner.translate(-area.topLeft());
            inner.setTransform(device, true);
            draw(inner);
        }
        finish(group, area.topLeft());
        const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        group.setDevicePixelRatio(dpr);
        painter.save();
        painter.resetTransform();
        drawImageInBands(painter, QPointF(area.topLeft()) / dpr, group, group.rect());
        painter.restore();
    });
}

bool releaseSpareGroupImages()
{
    return groupImages().releaseSpares();
}

} // namespace toolkit
