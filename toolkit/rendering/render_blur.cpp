/*
 * Paints the child through a blur layer while sigma is above zero, and widens the paint bounds to
 * take in the spread.
 */
#include "toolkit/rendering/render_blur.h"

#include "toolkit/painting/blur_layer.h"
#include "toolkit/rendering/painting_context.h"

#include <algorithm>

namespace toolkit {

void RenderBlur::setSigma(double sigma)
{
    // Clamped before the comparison, so a negative value on an unblurred box changes nothing.
    sigma = std::max(sigma, 0.0);
    if (sigma == m_sigma)
        return;
    m_sigma = sigma;
    markNeedsPaint();
}

QRectF RenderBlur::paintBounds() const
{
    // Three sigmas hold nearly all of a Gaussian's weight; sigma 4 widens the bounds by 12 on each
    // side.
    const double spread = 3.0 * m_sigma;
    return RenderProxyBox::paintBounds().adjusted(-spread, -spread, spread, spread);
}

void RenderBlur::paint(PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    if (m_sigma <= 0.0) {
        context.paintChild(*child(), offset);
        return;
    }
    context.pushLayer(
        std::make_shared<BlurLayer>(m_sigma, QRectF(offset, size())),
        [this](PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); }, offset);
}

} // namespace toolkit
