/*
 * Creates the render boxes for pointer listening, mouse tracking and pointer blocking, and keeps
 * them in step with their components by setting every stored value again on update.
 */
#include "toolkit/widgets/pointer_components.h"

namespace toolkit {

std::unique_ptr<RenderBox> Listener::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderPointerListener>(m_callbacks, m_behavior);
}

void Listener::updateRenderBox(BuildContext&, RenderBox& box) const
{
    // The cast holds because the box came from `createRenderBox` of the same component type.
    auto& listener = static_cast<RenderPointerListener&>(box);
    listener.setCallbacks(m_callbacks);
    listener.setBehavior(m_behavior);
}

std::unique_ptr<RenderBox> MouseRegion::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderMouseRegion>(m_callbacks, m_cursor, m_behavior);
}

void MouseRegion::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& region = static_cast<RenderMouseRegion&>(box);
    // Callbacks, cursor and behaviour are set without comparing here; nothing checks whether they
    // changed.
    region.setCallbacks(m_callbacks);
    region.setCursor(m_cursor);
    region.setBehavior(m_behavior);
}

std::unique_ptr<RenderBox> PointerBarrier::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderPointerPolicy>(m_policy);
}

void PointerBarrier::updateRenderBox(BuildContext&, RenderBox& box) const
{
    static_cast<RenderPointerPolicy&>(box).setPolicy(m_policy);
}

} // namespace toolkit
