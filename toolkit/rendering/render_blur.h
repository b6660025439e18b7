#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Paints its child blurred by a Gaussian of `sigma` logical pixels; at zero it paints the child
// as it is, with no layer of its own.
class RenderBlur final : public RenderProxyBox {
public:
    explicit RenderBlur(double sigma = 0.0) : m_sigma(sigma) {}

    [[nodiscard]] double sigma() const { return m_sigma; }
    void setSigma(double sigma);
    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] QRectF paintBounds() const override;

private:
    double m_sigma;
};

} // namespace toolkit
