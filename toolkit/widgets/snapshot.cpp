/*
 * Creates a RenderSnapshot from the controller, mode, resize setting and device pixel ratio, and
 * sets the same four again on update.
 */
#include "toolkit/widgets/snapshot.h"

#include "toolkit/widgets/media_scope.h"

namespace toolkit {

std::unique_ptr<RenderBox> Snapshot::createRenderBox(BuildContext& context) const
{
    return std::make_unique<RenderSnapshot>(m_controller, m_mode, m_resize,
                                            MediaScope::devicePixelRatioOf(context));
}

void Snapshot::updateRenderBox(BuildContext& context, RenderBox& box) const
{
    auto& snapshot = static_cast<RenderSnapshot&>(box);
    snapshot.setController(m_controller);
    snapshot.setMode(m_mode);
    snapshot.setResize(m_resize);
    // Read from the context each time, since the component itself stores no ratio.
    snapshot.setDevicePixelRatio(MediaScope::devicePixelRatioOf(context));
}

} // namespace toolkit
