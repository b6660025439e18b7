#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/box_fit.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Draws its child at the size the child wants, scaled by the fit into the space it gets and
// placed by the alignment: `BoxFit::ScaleDown` shrinks what does not fit and leaves the rest.
class FittedBox final : public RenderComponent {
public:
    FittedBox(BoxFit fit, ComponentPtr child, Alignment alignment = Alignment::center, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_fit(fit),
          m_alignment(alignment)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    BoxFit m_fit;
    Alignment m_alignment;
};

} // namespace toolkit
