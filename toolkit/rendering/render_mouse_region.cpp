/*
 * Keeps the callbacks and the cursor in a shared target that mouseRegion() hands out. The setters
 * change that one object in place, so whoever holds it sees the new values without fetching it
 * again.
 */
#include "toolkit/rendering/render_mouse_region.h"

namespace toolkit {

// Can outlive the render object through its shared owners, so it holds all it needs itself and has
// no pointer back to the box.
class RenderMouseRegion::Target final : public MouseRegionTarget {
public:
    Target(MouseRegionCallbacks callbacks, MouseCursor cursor)
        : callbacks(std::move(callbacks)), shape(cursor)
    {}

    void mouseEnter(const PointerEvent& event) override { call(callbacks.onEnter, event); }
    void mouseHover(const PointerEvent& event) override { call(callbacks.onHover, event); }
    void mouseExit(const PointerEvent& event) override { call(callbacks.onExit, event); }
    [[nodiscard]] MouseCursor cursor() const override { return shape; }

    MouseRegionCallbacks callbacks;
    MouseCursor shape;

private:
    static void call(const MouseRegionCallbacks::Callback& callback, const PointerEvent& event)
    {
        // Each callback is optional, and calling an empty std::function would throw.
        if (callback)
            callback(event);
    }
};

RenderMouseRegion::RenderMouseRegion(MouseRegionCallbacks callbacks, MouseCursor cursor,
                                     HitTestBehavior behavior)
    : RenderHitTestProxyBox(behavior),
      m_target(std::make_shared<Target>(std::move(callbacks), cursor))
{}

RenderMouseRegion::~RenderMouseRegion()
{
    // Empties the target instead of relying on its release: another owner may still send it
    // events, which then do nothing.
    m_target->callbacks = {};
}

void RenderMouseRegion::setCallbacks(MouseRegionCallbacks callbacks)
{
    m_target->callbacks = std::move(callbacks);
}

void RenderMouseRegion::setCursor(MouseCursor cursor)
{
    if (m_target->shape == cursor)
        return;
    m_target->shape = cursor;
    // The cursor is settled after a frame, so a change asks for one.
    markNeedsPaint();
}

std::shared_ptr<MouseRegionTarget> RenderMouseRegion::mouseRegion() const
{
    return m_target;
}

} // namespace toolkit
