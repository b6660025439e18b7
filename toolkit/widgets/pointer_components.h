/*
 * Declares components that control how the pointer meets a single child, each backed by its own
 * kind of render box. They hold only settings: a new box receives them on creation, and a rebuilt
 * component hands its own to the box already there.
 */
#pragma once

#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/rendering/render_mouse_region.h"
#include "toolkit/rendering/render_pointer_listener.h"
#include "toolkit/rendering/render_pointer_policy.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Gives the raw pointer events over its child to callbacks.
class Listener final : public RenderComponent {
public:
    // By default hit testing is left to the child. The child has no default value, so a caller
    // without one must pass null explicitly.
    Listener(PointerListenerCallbacks callbacks, ComponentPtr child,
             HitTestBehavior behavior = HitTestBehavior::DeferToChild, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_callbacks(std::move(callbacks)), m_behavior(behavior)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    // Replaces the callbacks along with the behaviour, so closures from an earlier build do not
    // stay in the box.
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    PointerListenerCallbacks m_callbacks;
    HitTestBehavior m_behavior;
};

// Follows the mouse over its child and names the cursor shown there.
class MouseRegion final : public RenderComponent {
public:
    // Unlike the listener above, this defaults to opaque hit testing, so pass another behaviour
    // where the region should not count as hit by itself.
    MouseRegion(MouseRegionCallbacks callbacks, MouseCursor cursor, ComponentPtr child,
                HitTestBehavior behavior = HitTestBehavior::Opaque, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_callbacks(std::move(callbacks)), m_cursor(cursor), m_behavior(behavior)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    MouseRegionCallbacks m_callbacks;
    MouseCursor m_cursor;
    HitTestBehavior m_behavior;
};

// Hides its child from the pointer (Ignore) or swallows every press over it (Absorb).
class PointerBarrier final : public RenderComponent {
public:
    PointerBarrier(PointerPolicy policy, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_policy(policy)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    // Changing the policy on a rebuild reaches the same box, so a barrier can be switched without
    // taking it out of the tree and without rebuilding the child's element under a different
    // parent.
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    PointerPolicy m_policy;
};

} // namespace toolkit
