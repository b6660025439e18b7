#pragma once

#include "toolkit/rendering/render_wrap.h"
#include "toolkit/widgets/render_component.h"

#include <vector>

namespace toolkit {

// Lays its children out in runs, starting a new run where the next one would not fit; a
// horizontal wrap follows the enclosing text direction.
class Wrap final : public RenderComponent {
public:
    Wrap(WrapOptions options, std::vector<ComponentPtr> children, Key key = {})
        : RenderComponent(std::move(children), std::move(key)), m_options(options)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    [[nodiscard]] WrapOptions resolved(BuildContext& context) const;

    WrapOptions m_options;
};

} // namespace toolkit
