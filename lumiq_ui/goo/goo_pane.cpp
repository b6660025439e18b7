/*
 * Ties a pane to the nearest goo surface among its render ancestors. Layout walks up the parents
 * again each time, so a change of surface or of press transforms is noticed there, and leaving
 * undoes both the registration and the subscription.
 */
#include "lumiq_ui/goo/goo_pane.h"

#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/press/press_transform_box.h"

namespace lumiq {

std::unique_ptr<toolkit::RenderBox> GooPane::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderGooPane>();
}

RenderGooPane::~RenderGooPane()
{
    leave();
}

void RenderGooPane::performLayout()
{
    RenderProxyBox::performLayout();
    join();
    if (m_surface)
        m_surface->markNeedsPaint();
}

void RenderGooPane::join()
{
    RenderGooSurface* surface = nullptr;
    std::vector<const toolkit::RenderObject*> transforms;
    for (toolkit::RenderObject* at = parent(); at; at = at->parent()) {
        if (dynamic_cast<const RenderPressTransform*>(at))
            transforms.push_back(at);
        if (!surface)
            surface = dynamic_cast<RenderGooSurface*>(at);
    }
    if (surface == m_surface && transforms == m_transforms)
        return;
    // The old ties go first: leave() clears m_transforms, so storing the new list before it would
    // lose that list.
    leave();
    m_transforms = std::move(transforms);
    if (!surface)
        return;
    m_surface = surface;
    surface->addPane(*this);
    m_stopListening = listenToPressTransforms(*this, [surface] { surface->markNeedsPaint(); });
}

void RenderGooPane::leave()
{
    // The member is emptied before the call it held runs.
    if (m_stopListening)
        std::exchange(m_stopListening, nullptr)();
    if (m_surface)
        std::exchange(m_surface, nullptr)->removePane(*this);
    m_transforms.clear();
}

} // namespace lumiq
