/*
 * Draws a glyph through a shared cache of recorded pictures, recording one only when no entry
 * matches. A recording runs in three passes whose order matters: the growing mass of the bodies,
 * then the details inked on or cut out of it, then body outlines and lines on top, where the
 * cut-outs can't erase them. The single fill value drives the band width of the bodies, the
 * details' progress and the weight of the lines.
 */
#include "lumiq_ui/icons/glyph_painter.h"

#include "lumiq_ui/icons/glyph_picture_cache.h"

#include "toolkit/painting/canvas.h"

#include <QPainterPathStroker>

#include <algorithm>

namespace lumiq {
namespace {

constexpr double kThinStroke = 1.8;

QPen roundPen(const QColor& color, double width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The path scaled about the centre of its bounds.
QPainterPath scaledAboutCentre(const QPainterPath& path, double factor)
{
    const QPointF centre = path.boundingRect().center();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(factor, factor);
    transform.translate(-centre.x(), -centre.y());
    return transform.map(path);
}

// The detail progress: inking while the fill is below a half, cutting out above it, nothing at
// exactly a half.
struct DetailPass {
    bool cutOut;
    double progress;
};

DetailPass detailPass(double fill)
{
    // Fill 0.25 gives inking at progress 0.5, and fill 0.75 cutting out at progress 0.5; the marks
    // thus shrink away before they reappear as holes.
    if (fill > 0.5)
        return {true, (fill - 0.5) / 0.5};
    return {false, 1.0 - fill / 0.5};
}

} // namespace

void GlyphPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double scale = std::min(size.width(), size.height()) / kGrid;
    // The callback runs, if at all, before picture() returns and is not stored, so capturing this
    // painter is enough.
    const GlyphPictureCache::Picture picture = GlyphPictureCache::shared().picture(
        m_glyph, scale, m_fill, m_color,
        [this, scale](toolkit::Canvas& into) { record(into, scale); });
    canvas.drawRepeatedPicture(picture);
}

void GlyphPainter::record(toolkit::Canvas& canvas, double scale) const
{
    const double fill = m_fill;
    // Shapes are inked opaque; the colour's alpha is applied once, by the layer below.
    const QColor ink = m_color.withAlpha(1.0).toQColor();
    const double lineWidth = kThinStroke + 0.4 * std::clamp(fill, 0.0, 1.0);
    const DetailPass details = detailPass(fill);

    canvas.save();
    canvas.transform(QTransform::fromScale(scale, scale));
    const bool layered = m_color.alpha() < 255 || (details.cutOut && details.progress > 0);
    if (layered)
        canvas.saveLayer(QRectF(0, 0, kGrid, kGrid), m_color.opacity());
    else
        canvas.save();

    for (const GlyphShapePtr& shape : m_glyph->shapes) {
        if (shape->role() != GlyphRole::Body || fill <= 0)
            continue;
        const QPainterPath path = shape->path();
        if (fill >= 1) {
            canvas.fillPath(path, QBrush(ink));
            continue;
        }
        // Only the inner half of the stroke survives the clip, so the band grows from the edge
        // to the whole shape as the fill goes from 0 to 1.
        const QRectF bounds = path.boundingRect();
        const double shorter = std::min(bounds.width(), bounds.height());
        canvas.save();
        canvas.clipPath(path);
        // For a body whose shorter side is 18, the band inside the edge is 0.9 wide near fill 0,
        // matching the inner half of the thin outline, 4.95 at fill 0.5, and 9 near fill 1, where
        // it reaches the middle.
        canvas.strokePath(path, roundPen(ink, 2 * (0.9 + (shorter / 2 - 0.9) * fill)));
        canvas.restore();
    }

    if (details.progress > 0) {
        for (const GlyphShapePtr& shape : m_glyph->shapes) {
            if (shape->role() != GlyphRole::Detail)
                continue;
            const QPainterPath path = shape->path();
            QPainterPath area;
            if (shape->solid()) {
                area = scaledAboutCentre(path, details.progress);
            } else if (!details.cutOut) {
                canvas.strokePath(path, roundPen(ink, kThinStroke * details.progress));
                continue;
            } else {
                // Cutting out needs an area to clear, so the stroke is turned into its outline
                // first.
                QPainterPathStroker stroker(roundPen(ink, kThinStroke * details.progress));
                area = stroker.createStroke(path);
            }
            // Winding fill keeps places where a stroke's outline overlaps itself solid; odd-even
            // would leave holes there.
            area.setFillRule(Qt::WindingFill);
            canvas.fillPath(area, QBrush(ink),
                            details.cutOut ? QPainter::CompositionMode_Clear
                                           : QPainter::CompositionMode_SourceOver);
        }
    }

    for (const GlyphShapePtr& shape : m_glyph->shapes) {
        const GlyphRole role = shape->role();
        if (role == GlyphRole::Detail)
            continue;
        const QPainterPath path = shape->path();
        // A solid line shape has no stroke to thicken, so it grows by the same ratio instead: at
        // fill 1 by 2.2 / 1.8, about 1.22.
        if (role == GlyphRole::Line && shape->solid())
            canvas.fillPath(scaledAboutCentre(path, lineWidth / kThinStroke), QBrush(ink));
        else if (shape->solid())
            canvas.fillPath(path, QBrush(ink));
        else if (role == GlyphRole::Body)
            canvas.strokePath(path, roundPen(ink, kThinStroke));
        else
            canvas.strokePath(path, roundPen(ink, lineWidth));
    }

    canvas.restore();
    canvas.restore();
}

bool GlyphPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* previous = dynamic_cast<const GlyphPainter*>(&old);
    return !previous || previous->m_glyph != m_glyph || previous->m_fill != m_fill ||
           previous->m_color != m_color;
}

} // namespace lumiq
