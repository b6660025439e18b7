#include "toolkit/widgets/tap_region.h"

#include "toolkit/rendering/render_tap_region.h"
#include "toolkit/widgets/view_scope.h"

namespace toolkit {

std::unique_ptr<RenderBox> TapRegion::createRenderBox(BuildContext& context) const
{
    return std::make_unique<RenderTapRegion>(ViewScope::of(context).tapRegions, m_group,
                                             m_onTapOutside);
}

void TapRegion::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& region = static_cast<RenderTapRegion&>(box);
    region.setGroup(m_group);
    region.setOnTapOutside(m_onTapOutside);
}

} // namespace toolkit
