#include "toolkit/widgets/fitted_box.h"

#include "toolkit/rendering/render_fitted_box.h"

namespace toolkit {

std::unique_ptr<RenderBox> FittedBox::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderFittedBox>(m_fit, m_alignment);
}

void FittedBox::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& fitted = static_cast<RenderFittedBox&>(box);
    fitted.setFit(m_fit);
    fitted.setAlignment(m_alignment);
}

} // namespace toolkit
