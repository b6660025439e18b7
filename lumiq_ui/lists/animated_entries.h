#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <memory>
#include <vector>

namespace toolkit {
class AnimationController;
}

namespace lumiq {

// One entry of a list whose entries come and go: its space opens over the whole animation and
// its content fades in over the second half; leaving, it fades out over the first half of its
// exit while its space closes. A leaving entry takes no pointer input. Without an animation it
// shows fully.
class EntryTransition final : public toolkit::StatefulComponent {
public:
    EntryTransition(std::shared_ptr<toolkit::AnimationController> animation, bool leaving,
                    toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_animation(std::move(animation)), m_leaving(leaving),
          m_child(std::move(child))
    {}

    [[nodiscard]] const std::shared_ptr<toolkit::AnimationController>& animation() const
    {
        return m_animation;
    }
    [[nodiscard]] bool leaving() const { return m_leaving; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<toolkit::AnimationController> m_animation;
    bool m_leaving;
    toolkit::ComponentPtr m_child;
};

// A short column of keyed children that unfold and fade in as they appear and fold away where
// they stood as they go (300 ms, at once under reduced motion). Keys are distinct. With
// `positioned`, every entry learns its place in the group; a leaving entry keeps its own while
// the others are placed again at once.
class AnimatedEntries final : public toolkit::StatefulComponent {
public:
    enum class Positioned { No, Yes };

    AnimatedEntries(std::vector<toolkit::ComponentPtr> children, Positioned positioned,
                    toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_children(std::move(children)),
          m_positioned(positioned)
    {}

    [[nodiscard]] const std::vector<toolkit::ComponentPtr>& children() const { return m_children; }
    [[nodiscard]] Positioned positioned() const { return m_positioned; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<toolkit::ComponentPtr> m_children;
    Positioned m_positioned;
};

} // namespace lumiq
