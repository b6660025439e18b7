#pragma once

#include "toolkit/gestures/pointer_target.h"
#include "toolkit/rendering/render_hit_test_proxy_box.h"

#include <functional>
#include <memory>

namespace toolkit {

struct MouseRegionCallbacks {
    using Callback = std::function<void(const PointerEvent&)>;
    Callback onEnter;
    Callback onHover;
    Callback onExit;
};

// An area that follows the mouse: entered, hovered and left, with the cursor shown over it. The
// view's mouse tracker finds it by hit testing, also when the region moves under a still mouse.
class RenderMouseRegion final : public RenderHitTestProxyBox {
public:
    RenderMouseRegion(MouseRegionCallbacks callbacks, MouseCursor cursor,
                      HitTestBehavior behavior = HitTestBehavior::Opaque);
    // The tracker may hold the region a frame longer; a region that is gone reports no exit, so
    // that no callback reaches the state of a component that has been disposed.
    ~RenderMouseRegion() override;

    void setCallbacks(MouseRegionCallbacks callbacks);
    void setCursor(MouseCursor cursor);
    [[nodiscard]] std::shared_ptr<MouseRegionTarget> mouseRegion() const override;

private:
    class Target;
    std::shared_ptr<Target> m_target;
};

} // namespace toolkit
