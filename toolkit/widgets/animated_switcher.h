#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class Curve;

struct AnimatedSwitcherOptions {
    using TransitionBuilder =
        std::function<ComponentPtr(ComponentPtr child, Animation<double>& animation)>;
    // Given the incoming child's transition (or none) and the outgoing ones, oldest first.
    using LayoutBuilder =
        std::function<ComponentPtr(ComponentPtr current, std::vector<ComponentPtr> previous)>;

    std::chrono::milliseconds duration{300};
    // The outgoing children's time; the duration when none is given.
    std::optional<std::chrono::milliseconds> reverseDuration;
    // The curves must live for the process (the named curves do, and static intervals).
    const Curve* switchInCurve = nullptr;
    const Curve* switchOutCurve = nullptr;
    // A fade when none is given.
    TransitionBuilder transitionBuilder;
    // The children stacked in the middle, the incoming one on top, when none is given.
    LayoutBuilder layoutBuilder;
};

// Cross-fades (or otherwise transitions) from its old child to a new one. An outgoing child
// stays, running its transition backwards, until its animation ends; a new child of the same
// type and key as the current one updates it in place without any animation. The first child
// shows at once.
class AnimatedSwitcher final : public StatefulComponent {
public:
    AnimatedSwitcher(ComponentPtr child, AnimatedSwitcherOptions options = {}, Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)),
          m_options(std::move(options))
    {}

    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] const AnimatedSwitcherOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // The default layout: a stack of the outgoing children and the incoming one on top, in the
    // middle.
    [[nodiscard]] static ComponentPtr stackLayout(ComponentPtr current,
                                                  std::vector<ComponentPtr> previous);
    [[nodiscard]] static ComponentPtr fadeTransition(ComponentPtr child,
                                                     Animation<double>& animation);

private:
    ComponentPtr m_child;
    AnimatedSwitcherOptions m_options;
};

} // namespace toolkit
