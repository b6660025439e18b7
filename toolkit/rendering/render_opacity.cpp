/*
 * Chooses among three paint paths by opacity: nothing at 0 or below, the child directly at 1 or
 * above, and a group in between.
 */
#include "toolkit/rendering/render_opacity.h"

#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderOpacity::setOpacity(double opacity)
{
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    markNeedsPaint();
}

void RenderOpacity::paint(PaintingContext& context, QPointF offset)
{
    if (!child() || m_opacity <= 0.0)
        return;
    if (m_opacity >= 1.0) {
        context.paintChild(*child(), offset);
        return;
    }
    // The child is painted at the position handed to the callback, which need not equal the
    // captured offset.
    context.pushOpacity(offset, m_opacity, [this](PaintingContext& inner, QPointF at) {
        inner.paintChild(*child(), at);
    });
}

void RenderOpacity::visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor)
{
    if (m_opacity > 0.0 || m_semantics == SemanticsWhenTransparent::Kept)
        RenderProxyBox::visitChildrenForSemantics(visitor);
}

} // namespace toolkit
