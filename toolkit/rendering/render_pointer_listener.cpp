/*
 * Sends each pointer event to the callback for its type through a target object that the listener
 * hands out by shared pointer. A holder of that pointer keeps the target alive even after the
 * listener is gone. Replacing the callbacks changes the same target in place, so a pointer handed
 * out earlier reaches the new ones.
 */
#include "toolkit/rendering/render_pointer_listener.h"

namespace toolkit {

class RenderPointerListener::Target final : public PointerTarget {
public:
    explicit Target(PointerListenerCallbacks callbacks) : callbacks(std::move(callbacks)) {}

    void handlePointerEvent(const PointerEvent& event) override
    {
        // An unset callback is an empty std::function, which would throw if called, so events
        // without one are dropped.
        if (const auto& callback = callbackFor(event.type))
            callback(event);
    }

    PointerListenerCallbacks callbacks;

private:
    // Returns a reference so that no std::function is copied for each event.
    const PointerListenerCallbacks::Callback& callbackFor(PointerEventType type) const
    {
        switch (type) {
        case PointerEventType::Down:
            return callbacks.onDown;
        case PointerEventType::Move:
            return callbacks.onMove;
        case PointerEventType::Up:
            return callbacks.onUp;
        case PointerEventType::Cancel:
            return callbacks.onCancel;
        case PointerEventType::Hover:
            return callbacks.onHover;
        case PointerEventType::Scroll:
            return callbacks.onScroll;
        case PointerEventType::PanZoomStart:
            return callbacks.onPanZoomStart;
        case PointerEventType::PanZoomUpdate:
            return callbacks.onPanZoomUpdate;
        case PointerEventType::PanZoomEnd:
            return callbacks.onPanZoomEnd;
        }
        return callbacks.onDown;
    }
};

RenderPointerListener::RenderPointerListener(PointerListenerCallbacks callbacks,
                                             HitTestBehavior behavior)
    : RenderHitTestProxyBox(behavior), m_target(std::make_shared<Target>(std::move(callbacks)))
{}

void RenderPointerListener::setCallbacks(PointerListenerCallbacks callbacks)
{
    m_target->callbacks = std::move(callbacks);
}

std::shared_ptr<PointerTarget> RenderPointerListener::pointerTarget() const
{
    return m_target;
}

} // namespace toolkit
