/*
 * Paints a decoration back to front, with the shadows, the fill and the shape's own side all built
 * on the outline of one rectangle.
 */
#include "toolkit/painting/shape_decoration.h"

#include "toolkit/painting/canvas.h"

namespace toolkit {

QPainterPath ShapeDecoration::outerPath(const QRectF& rect, TextDirection direction) const
{
    if (shape)
        return shape->outerPath(rect, direction);
    QPainterPath path;
    path.addRect(rect);
    return path;
}

void ShapeDecoration::paint(Canvas& canvas, const QRectF& rect, TextDirection direction) const
{
    // An opaque fill hides what the shadows would draw beneath it; only their rim is drawn.
    QRectF hidden;
    // A gradient is drawn in place of the colour, so the colour's alpha proves nothing then and
    // the rectangle stays empty.
    if (!shadows.empty() && !gradient && color && color->alpha() == 255)
        hidden = shape ? shape->heldRect(rect) : rect;
    for (const BoxShadow& shadow : shadows) {
        // The rectangle is grown before the outline is taken, so the shape fits its corners to the
        // grown size.
        const QRectF grown = rect.adjusted(-shadow.spreadRadius, -shadow.spreadRadius,
                                           shadow.spreadRadius, shadow.spreadRadius);
        canvas.drawShadow(outerPath(grown, direction).translated(shadow.offset), shadow.color,
                          shadow.blurSigma(), hidden);
    }
    const QPainterPath outline = outerPath(rect, direction);
    if (gradient)
        canvas.fillPath(outline, gradientBrush(*gradient, rect));
    else if (color && !color->isTransparent())
        canvas.fillPath(outline, *color);
    if (shape)
        shape->paint(canvas, rect, direction);
}

bool ShapeDecoration::operator==(const ShapeDecoration& other) const
{
    // Comparing the pointers first covers two missing shapes, and equals is reached only when both
    // exist.
    const bool sameShape =
        shape == other.shape || (shape && other.shape && shape->equals(*other.shape));
    return sameShape && color == other.color && gradient == other.gradient &&
           shadows == other.shadows;
}

} // namespace toolkit
