#include "toolkit/widgets/exclude_semantics.h"

namespace toolkit {

std::unique_ptr<RenderBox> ExcludeSemantics::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderExcludeSemantics>(m_excluding);
}

void ExcludeSemantics::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderExcludeSemantics&>(box).setExcluding(m_excluding);
}

} // namespace toolkit
