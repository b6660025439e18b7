#pragma once

#include "toolkit/rendering/render_exclude_semantics.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Keeps its child's subtree from assistive technology while excluding, as a tooltip that must
// not be read out or a decoration that means nothing; the child still shows and takes input.
class ExcludeSemantics final : public RenderComponent {
public:
    explicit ExcludeSemantics(ComponentPtr child, Excluding excluding = Excluding::Yes,
                              Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_excluding(excluding)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    Excluding m_excluding;
};

} // namespace toolkit
