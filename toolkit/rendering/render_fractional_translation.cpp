/*
 * Moves the child at paint time by a fraction of this box's size. Painting, coordinate mapping and
 * hit testing each take the distance from shift(), so a change to one of them must be matched in
 * the others.
 */
#include "toolkit/rendering/render_fractional_translation.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderFractionalTranslation::setTranslation(QPointF translation)
{
    if (translation == m_translation)
        return;
    m_translation = translation;
    markNeedsPaint();
}

QPointF RenderFractionalTranslation::shift() const
{
    return {m_translation.x() * size().width(), m_translation.y() * size().height()};
}

void RenderFractionalTranslation::paint(PaintingContext& context, QPointF offset)
{
    if (child())
        context.paintChild(*child(), offset + shift());
}

void RenderFractionalTranslation::applyPaintTransform(const RenderObject& child,
                                                      QTransform& transform) const
{
    RenderProxyBox::applyPaintTransform(child, transform);
    const QPointF by = shift();
    transform *= QTransform::fromTranslate(by.x(), by.y());
}

bool RenderFractionalTranslation::hitTestChildren(HitTestResult& result, QPointF position)
{
    // Undoes the shift: with a translation of (0.5, 0) on a box 200 wide, a point at x 130 is
    // tested as x 30.
    return RenderProxyBox::hitTestChildren(result, position - shift());
}

} // namespace toolkit
