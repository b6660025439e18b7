#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// As small as its parent allows, with its child at the child's own size whatever that is,
// placed by an alignment; the child may paint past the box's edges.
class OverflowBox final : public RenderComponent {
public:
    explicit OverflowBox(ComponentPtr child, Alignment alignment = Alignment::center, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_alignment(alignment)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    Alignment m_alignment;
};

} // namespace toolkit
