#pragma once

#include "toolkit/painting/gradient.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Paints its child masked by a linear gradient spread over its own box.
class RenderGradientMask final : public RenderProxyBox {
public:
    explicit RenderGradientMask(LinearGradient gradient) : m_gradient(std::move(gradient)) {}

    void setGradient(LinearGradient gradient);
    void paint(PaintingContext& context, QPointF offset) override;

private:
    LinearGradient m_gradient;
};

} // namespace toolkit
