#pragma once

#include "toolkit/gestures/pointer_target.h"
#include "toolkit/rendering/render_hit_test_proxy_box.h"

#include <functional>
#include <memory>

namespace toolkit {

// What a listener is told, each in its own coordinates. Moves, releases and cancels come from
// the pointers that went down on it, wherever they are now.
struct PointerListenerCallbacks {
    using Callback = std::function<void(const PointerEvent&)>;
    Callback onDown;
    Callback onMove;
    Callback onUp;
    Callback onCancel;
    Callback onHover;
    // Wheel turns; a listener that scrolls registers with the signal resolver.
    Callback onScroll;
    Callback onPanZoomStart;
    Callback onPanZoomUpdate;
    Callback onPanZoomEnd;
};

// Gives the raw pointer events of its area to callbacks. Gesture detectors build on it.
class RenderPointerListener final : public RenderHitTestProxyBox {
public:
    RenderPointerListener(PointerListenerCallbacks callbacks, HitTestBehavior behavior);

    void setCallbacks(PointerListenerCallbacks callbacks);
    [[nodiscard]] std::shared_ptr<PointerTarget> pointerTarget() const override;

private:
    class Target;
    std::shared_ptr<Target> m_target;
};

} // namespace toolkit
