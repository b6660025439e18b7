/*
 * Hosts a box it does not own and sizes itself without regard to it.
 */
#include "toolkit/rendering/render_portal_slot.h"

#include <cassert>

namespace toolkit {

RenderPortalSlot::~RenderPortalSlot()
{
    // Detaches the hosted box first, so the callback receives a slot that no longer holds it.
    setChild(nullptr);
    if (m_onGone)
        m_onGone(*this);
}

void RenderPortalSlot::replaceChildren(const std::vector<RenderObject*>& children)
{
    assert(children.empty());
    (void)children;
}

QSizeF RenderPortalSlot::computeDryLayout(const BoxConstraints& constraints)
{
    return constraints.biggest();
}

void RenderPortalSlot::performLayout()
{
    if (child())
        child()->layout(constraints().loosen());
    setSize(constraints().biggest());
}

} // namespace toolkit
