/*
 * Paints the child inside a mask layer the size of this box; a new gradient needs only a repaint.
 */
#include "toolkit/rendering/render_gradient_mask.h"

#include "toolkit/painting/gradient_mask_layer.h"
#include "toolkit/rendering/painting_context.h"

namespace toolkit {

void RenderGradientMask::setGradient(LinearGradient gradient)
{
    if (gradient == m_gradient)
        return;
    m_gradient = std::move(gradient);
    markNeedsPaint();
}

void RenderGradientMask::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    // The child is painted from the callback, at the offset handed to it, so that it lands inside
    // the layer.
    context.pushLayer(
        std::make_shared<GradientMaskLayer>(QRectF(offset, size()), m_gradient),
        [this](PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); }, offset);
}

} // namespace toolkit
