#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <functional>
#include <vector>

namespace lumiq {

class RenderGooSurface;

// Marks its child as one pane of the nearest goo surface above; laid out and painted exactly
// as the child. Controls below a goo surface that should stay apart from its body do not use it.
class GooPane final : public toolkit::RenderComponent {
public:
    explicit GooPane(toolkit::ComponentPtr child, toolkit::Key key = {})
        : RenderComponent(toolkit::onlyChild(std::move(child)), std::move(key))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
};

// Joins the nearest goo surface above it when it is laid out, and has the surface repaint then
// and whenever a press transform above it moves. Every node in a new place is laid out before
// it is painted, so a pane moved to another surface joins that one in time; the surface itself
// leaves out a registered pane that no longer lies below it.
class RenderGooPane final : public toolkit::RenderProxyBox {
public:
    RenderGooPane() = default;
    ~RenderGooPane() override;

    [[nodiscard]] RenderGooSurface* surface() const { return m_surface; }
    // Only the surface calls this, when it goes first.
    void forgetSurface() { leave(); }

protected:
    void performLayout() override;

private:
    void join();
    void leave();

    RenderGooSurface* m_surface = nullptr;
    // The press transforms above, as last listened to; a change of place changes them.
    std::vector<const toolkit::RenderObject*> m_transforms;
    std::function<void()> m_stopListening;
};

} // namespace lumiq
