/*
 * Creates the render box with the alignment and later writes a changed alignment into that same
 * box, which keeps the cast valid.
 */
#include "toolkit/widgets/overflow_box.h"

#include "toolkit/rendering/render_overflow_box.h"

namespace toolkit {

std::unique_ptr<RenderBox> OverflowBox::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderOverflowBox>(m_alignment);
}

void OverflowBox::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderOverflowBox&>(box).setAlignment(m_alignment);
}

} // namespace toolkit
