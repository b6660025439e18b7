#pragma once

#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Sizes its child to the child's own widest natural width, within the constraints: a column of
// rows as wide as its widest row, whose other rows then stretch to it.
class IntrinsicWidth final : public RenderComponent {
public:
    explicit IntrinsicWidth(ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
};

} // namespace toolkit
