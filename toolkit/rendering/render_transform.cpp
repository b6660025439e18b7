#include "toolkit/rendering/render_transform.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderTransform::setTransform(const QTransform& transform)
{
    if (transform == m_transform)
        return;
    m_transform = transform;
    markNeedsPaint();
}

void RenderTransform::setOrigin(Alignment origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    markNeedsPaint();
}

QTransform RenderTransform::effectiveTransform() const
{
    const QPointF pivot = m_origin.within(QRectF(QPointF(), size()));
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) * m_transform *
           QTransform::fromTranslate(pivot.x(), pivot.y());
}

void RenderTransform::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    const QTransform transform = effectiveTransform();
    if (transform.isIdentity()) {
        context.paintChild(*child(), offset);
        return;
    }
    context.pushTransform(offset, transform, [this](PaintingContext& inner, QPointF at) {
        inner.paintChild(*child(), at);
    });
}

void RenderTransform::applyPaintTransform(const RenderObject& child, QTransform& transform) const
{
    RenderProxyBox::applyPaintTransform(child, transform);
    transform *= effectiveTransform();
}

bool RenderTransform::hitTestChildren(HitTestResult& result, QPointF position)
{
    bool invertible = false;
    const QTransform inverse = effectiveTransform().inverted(&invertible);
    return invertible && RenderProxyBox::hitTestChildren(result, inverse.map(position));
}

} // namespace toolkit
