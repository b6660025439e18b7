/*
 * Hands the semantics data to a render box when it is created and again on every later update.
 */
#include "toolkit/widgets/semantics.h"

#include "toolkit/rendering/render_semantics.h"

namespace toolkit {

std::unique_ptr<RenderBox> Semantics::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderSemantics>(m_data);
}

void Semantics::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderSemantics&>(box).setData(m_data);
}

} // namespace toolkit
