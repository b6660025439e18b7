#pragma once

#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// A proxy box that takes hits by a behaviour: listeners and mouse regions derive from it.
class RenderHitTestProxyBox : public RenderProxyBox {
public:
    explicit RenderHitTestProxyBox(HitTestBehavior behavior) : m_behavior(behavior) {}

    [[nodiscard]] HitTestBehavior behavior() const { return m_behavior; }
    void setBehavior(HitTestBehavior behavior) { m_behavior = behavior; }

    bool hitTest(HitTestResult& result, QPointF position) override;

private:
    HitTestBehavior m_behavior;
};

} // namespace toolkit
