#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/render_component.h"

namespace lumiq {

// Fades its child by the animation's value (an opacity, clamped to 0..1) through a fade layer,
// inside which glass keeps seeing the whole backdrop. At alpha 0 nothing of the child is painted
// and its subtree leaves the semantics tree. The animation must outlive the component's box.
class LiquidGlassFade final : public toolkit::RenderComponent {
public:
    LiquidGlassFade(toolkit::Animation<double>& opacity, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_opacity(opacity)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    toolkit::Animation<double>& m_opacity;
};

} // namespace lumiq
