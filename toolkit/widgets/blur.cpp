/*
 * Hands the sigma to a RenderBlur, once on creation and again on each update of the same box.
 */
#include "toolkit/widgets/blur.h"

#include "toolkit/rendering/render_blur.h"

namespace toolkit {

std::unique_ptr<RenderBox> Blur::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderBlur>(m_sigma);
}

void Blur::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderBlur&>(box).setSigma(m_sigma);
}

} // namespace toolkit
