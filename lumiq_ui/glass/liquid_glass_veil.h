#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/render_component.h"

namespace lumiq {

// An animated colour over the whole area beneath its child, painted as a veil layer that the
// glass capture recognises (a modal barrier's dimming). A transparent colour paints no layer.
// The animation must outlive the component's box.
class LiquidGlassVeil final : public toolkit::RenderComponent {
public:
    LiquidGlassVeil(toolkit::Animation<toolkit::Color>& color, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_color(color)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    toolkit::Animation<toolkit::Color>& m_color;
};

} // namespace lumiq
