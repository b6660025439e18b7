#pragma once

#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Paints its child blurred by a Gaussian of `sigma` logical pixels; none at zero.
class Blur final : public RenderComponent {
public:
    Blur(double sigma, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_sigma(sigma)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    double m_sigma;
};

} // namespace toolkit
