/*
 * Carries one subtree's semantics data from the component tree to its render box.
 */
#pragma once

#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Annotates its subtree with what it means to assistive technology.
class Semantics final : public RenderComponent {
public:
    Semantics(SemanticsData data, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_data(std::move(data))
    {}

    [[nodiscard]] const SemanticsData& data() const { return m_data; }
    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    // Reuses the existing box, which must be the RenderSemantics that createRenderBox made, since
    // the cast is unchecked.
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    SemanticsData m_data;
};

} // namespace toolkit
