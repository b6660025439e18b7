#pragma once

#include "toolkit/rendering/render_proxy_box.h"

#include <functional>

namespace toolkit {

// A place in an overlay that shows a render box owned by an element elsewhere (a portal's
// child). The hosted box is laid out loosely within the slot, at its top left; the slot takes
// the whole space it is given and lets the pointer through where the hosted box is not.
class RenderPortalSlot final : public RenderProxyBox {
public:
    // `onGone` runs when the slot is destroyed, so that the portal stops hosting in it.
    explicit RenderPortalSlot(std::function<void(RenderPortalSlot&)> onGone)
        : m_onGone(std::move(onGone))
    {}
    ~RenderPortalSlot() override;

    // Shows the box (none to stop); the box must have no other parent.
    void host(RenderBox* box) { setChild(box); }

protected:
    // The slot's own element has no children: what it hosts is set only through host().
    void replaceChildren(const std::vector<RenderObject*>& children) override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;

private:
    std::function<void(RenderPortalSlot&)> m_onGone;
};

} // namespace toolkit
