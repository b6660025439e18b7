#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

enum class PointerPolicy {
    // The subtree takes part in hit testing as usual.
    Pass,
    // The subtree is invisible to hit testing: pointers reach whatever lies behind it.
    Ignore,
    // The box takes every hit in its bounds and gives none to its subtree or anything behind.
    Absorb,
};

// Hides its subtree from the pointer, or swallows the pointer, by a policy; painting and layout
// are unchanged (a disabled control, a page under a transition, a busy overlay).
class RenderPointerPolicy final : public RenderProxyBox {
public:
    explicit RenderPointerPolicy(PointerPolicy policy) : m_policy(policy) {}

    [[nodiscard]] PointerPolicy policy() const { return m_policy; }
    void setPolicy(PointerPolicy policy) { m_policy = policy; }

    bool hitTest(HitTestResult& result, QPointF position) override;

private:
    PointerPolicy m_policy;
};

} // namespace toolkit
