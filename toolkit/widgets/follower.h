#pragma once

#include "toolkit/rendering/render_follower.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Shows its child at a point of another box (see RenderFollower), for overlays that stay beside
// something in a page.
class Follower final : public RenderComponent {
public:
    Follower(RenderFollower::Target target, QPointF targetOffset, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_target(std::move(target)),
          m_targetOffset(targetOffset)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        return std::make_unique<RenderFollower>(m_target, m_targetOffset);
    }
    void updateRenderBox(BuildContext&, RenderBox& box) const override
    {
        auto& follower = static_cast<RenderFollower&>(box);
        follower.setTarget(m_target);
        follower.setTargetOffset(m_targetOffset);
    }

private:
    RenderFollower::Target m_target;
    QPointF m_targetOffset;
};

} // namespace toolkit
