#include "toolkit/rendering/render_repaint_boundary.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/rasterised_layer.h"
#include "toolkit/rendering/painting_context.h"

#include <QPainter>

#include <cmath>

namespace toolkit {

QImage RenderRepaintBoundary::toImage(double devicePixelRatio) const
{
    if (!layer())
        return {};
    const QSize pixels(int(std::ceil(size().width() * devicePixelRatio)),
                       int(std::ceil(size().height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layer sits at its offset in its parent; the image starts at the box itself.
    painter.translate(-layer()->offset());
    layer()->compose(painter);
    return image;
}

void RenderRasterisedBoundary::setWhen(RasterisedWhen when)
{
    if (when == m_when)
        return;
    m_when = when;
    markNeedsPaint();
}

void RenderRasterisedBoundary::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    // A layer of its own for every recording: one recording's image never outlives it.
    context.pushLayer(
        std::make_shared<RasterisedLayer>(m_when),
        [this](PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); }, offset);
}

} // namespace toolkit
