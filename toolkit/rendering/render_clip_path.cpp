/*
 * Computes one clip path in the box's own coordinates and uses it for both painting and hit
 * testing, so what is cut away can't be hit either. The path comes from a clipper or a shape, and
 * setting one clears the other.
 */
#include "toolkit/rendering/render_clip_path.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderClipPath::setClipper(Clipper clipper)
{
    m_clipper = std::move(clipper);
    // Releases the shape, which clipPath would no longer reach while a clipper is set.
    m_shape = nullptr;
    markNeedsPaint();
}

void RenderClipPath::setShape(std::shared_ptr<const ShapeBorder> shape, TextDirection direction)
{
    // Must be worked out before the members are overwritten. Two null shapes match by pointer; a
    // clipper being replaced counts as a difference.
    const bool same = !m_clipper && direction == m_direction &&
                      (shape == m_shape || (shape && m_shape && shape->equals(*m_shape)));
    m_clipper = {};
    m_shape = std::move(shape);
    m_direction = direction;
    if (!same)
        markNeedsPaint();
}

void RenderClipPath::setClipBehavior(ClipBehavior behavior)
{
    if (behavior == m_behavior)
        return;
    m_behavior = behavior;
    markNeedsPaint();
}

QPainterPath RenderClipPath::clipPath() const
{
    if (m_clipper)
        return m_clipper(size());
    if (m_shape)
        return m_shape->outerPath(QRectF(QPointF(), size()), m_direction);
    QPainterPath path;
    path.addRect(QRectF(QPointF(), size()));
    return path;
}

void RenderClipPath::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    context.pushClipPath(
        offset, clipPath(), m_behavior,
        [this](PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); });
}

bool RenderClipPath::hitTestChildren(HitTestResult& result, QPointF position)
{
    // With ClipBehavior::None, positions outside the path still reach the child.
    if (m_behavior != ClipBehavior::None && !clipPath().contains(position))
        return false;
    return RenderProxyBox::hitTestChildren(result, position);
}

} // namespace toolkit
