/*
 * Sizes a box after a picture and draws the visible part of it. Dry layout, real layout and the
 * intrinsic measures all go through sizeFor(), so they follow the same rules. The pixels
 * themselves are asked for only in paint(), once the box's size has settled how large the picture
 * is drawn.
 */
#include "toolkit/rendering/render_image.h"

#include "toolkit/painting/asset_image_cache.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/painting_context.h"

namespace toolkit {

RenderImage::RenderImage(QString asset, ImageLook look, double devicePixelRatio,
                         AssetImageCache& cache)
    : m_asset(std::move(asset)), m_look(look), m_devicePixelRatio(devicePixelRatio), m_cache(cache)
{}

void RenderImage::setAsset(const QString& asset)
{
    if (asset == m_asset)
        return;
    m_asset = asset;
    markNeedsLayout();
}

void RenderImage::setLook(const ImageLook& look)
{
    if (look == m_look)
        return;
    m_look = look;
    markNeedsLayout();
}

void RenderImage::setDevicePixelRatio(double devicePixelRatio)
{
    if (devicePixelRatio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = devicePixelRatio;
    // sizeFor() does not read the ratio, so a repaint is enough.
    markNeedsPaint();
}

QSizeF RenderImage::sizeFor(const BoxConstraints& constraints)
{
    BoxConstraints given =
        constraints.enforce(BoxConstraints::tightFor(m_look.width, m_look.height));
    const std::optional<QSizeF> natural = m_cache.naturalSize(m_asset);
    if (!natural)
        return given.smallest();
    // A side given and the other not: the other follows the picture's proportions.
    QSizeF wanted = *natural;
    // With a natural size of 400 by 200 and only a width of 100 given, the wanted size is 100 by
    // 50. With both sides given, the natural size stands here and the constraints settle the rest.
    if (m_look.width && !m_look.height)
        wanted = {*m_look.width, *m_look.width * natural->height() / natural->width()};
    else if (m_look.height && !m_look.width)
        wanted = {*m_look.height * natural->width() / natural->height(), *m_look.height};
    return given.constrain(wanted);
}

QSizeF RenderImage::computeDryLayout(const BoxConstraints& constraints)
{
    return sizeFor(constraints);
}

void RenderImage::performLayout()
{
    setSize(sizeFor(constraints()));
}

double RenderImage::computeMinIntrinsicWidth(double height)
{
    return computeMaxIntrinsicWidth(height);
}

double RenderImage::computeMaxIntrinsicWidth(double height)
{
    // An infinite height means no limit, so it is passed on as an unset side rather than as a
    // tight one.
    return sizeFor(BoxConstraints::tightFor(std::nullopt, std::isfinite(height)
                                                              ? std::optional<double>(height)
                                                              : std::nullopt))
        .width();
}

double RenderImage::computeMinIntrinsicHeight(double width)
{
    return computeMaxIntrinsicHeight(width);
}

double RenderImage::computeMaxIntrinsicHeight(double width)
{
    return sizeFor(BoxConstraints::tightFor(std::isfinite(width) ? std::optional<double>(width)
                                                                 : std::nullopt,
                                            std::nullopt))
        .height();
}

bool RenderImage::hitTestSelf(QPointF)
{
    // The whole box takes the hit, also where the fitted picture leaves it blank.
    return true;
}

void RenderImage::paint(PaintingContext& context, QPointF offset)
{
    const std::optional<QSizeF> natural = m_cache.naturalSize(m_asset);
    if (!natural || size().isEmpty())
        return;
    const QSizeF drawn = fittedSize(m_look.fit, *natural, size());
    const QRectF target(m_look.alignment.inscribe(size(), drawn), drawn);
    QImage picture = m_cache.image(m_asset, drawn, m_devicePixelRatio);
    if (picture.isNull())
        return;
    // Only the part inside the box is drawn: the picture's matching pixels into that part.
    const QRectF shown = target.intersected(QRectF(QPointF(), size()));
    // This also keeps a drawn size with a zero side from reaching the divisions below, since its
    // target is empty.
    if (shown.isEmpty())
        return;
    // Picture pixels per logical unit. Take a target 200 wide that starts at -50 in a box 100
    // wide, and a picture 400 pixels wide: the factor is 2, and the source starts at pixel 100 and
    // is 200 pixels wide.
    const double across = picture.width() / drawn.width();
    const double down = picture.height() / drawn.height();
    DisplayList::DrawImage draw;
    draw.target = shown.translated(offset);
    draw.source =
        QRectF((shown.left() - target.left()) * across, (shown.top() - target.top()) * down,
               shown.width() * across, shown.height() * down);
    // Moved only now, after its width and height have been read.
    draw.image = std::move(picture);
    draw.sampling = DisplayList::Sampling::Bilinear;
    context.canvas().drawImage(std::move(draw));
}

} // namespace toolkit
