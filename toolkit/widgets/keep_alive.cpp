#include "toolkit/widgets/keep_alive.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"

namespace toolkit {

bool KeepAlive::applyParentData(RenderBox& box) const
{
    auto& data = box.ensureParentData<SliverMultiBoxAdaptorParentData>();
    const bool keep = m_keepAlive == KeepAliveWhenAway::Yes;
    if (data.keepAlive == keep)
        return false;
    data.keepAlive = keep;
    // Kept boxes are outside layout; nothing to lay out again for the flag alone.
    return false;
}

} // namespace toolkit
