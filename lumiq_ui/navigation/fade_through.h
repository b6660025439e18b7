#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <functional>
#include <vector>

namespace lumiq {

// The fade-through timeline over an animation value from 0 to 1: the outgoing content fades
// out over the first 30 % on an accelerating curve; the incoming stays invisible at 92 % for
// that share, then fades in and grows to full size on a decelerating curve.
namespace fade_through {
[[nodiscard]] double fadeOutOpacity(double value);
[[nodiscard]] double fadeInOpacity(double value);
[[nodiscard]] double scaleIn(double value);
} // namespace fade_through

// Carries content out with the secondary animation and in with the primary one, along the
// fade-through timeline.
class FadeThroughTransition final : public toolkit::StatelessComponent {
public:
    FadeThroughTransition(toolkit::Animation<double>& animation,
                          toolkit::Animation<double>& secondary, toolkit::ComponentPtr child)
        : m_animation(animation), m_secondary(secondary), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::Animation<double>& m_animation;
    toolkit::Animation<double>& m_secondary;
    toolkit::ComponentPtr m_child;
};

// Swaps one child for another, keeping the outgoing ones alive while their secondary
// animation carries them out and the new one's primary animation brings it in. The first child
// shows at once; a child that can update the current one in place (same type and key) does.
class PageTransitionSwitcher final : public toolkit::StatefulComponent {
public:
    using TransitionBuilder = std::function<toolkit::ComponentPtr(
        toolkit::ComponentPtr child, toolkit::Animation<double>& primary,
        toolkit::Animation<double>& secondary)>;
    using LayoutBuilder =
        std::function<toolkit::ComponentPtr(std::vector<toolkit::ComponentPtr> entries)>;

    PageTransitionSwitcher(toolkit::ComponentPtr child, std::chrono::milliseconds duration,
                           TransitionBuilder transitionBuilder, LayoutBuilder layoutBuilder,
                           toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)), m_duration(duration),
          m_transitionBuilder(std::move(transitionBuilder)),
          m_layoutBuilder(std::move(layoutBuilder))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }
    [[nodiscard]] const TransitionBuilder& transitionBuilder() const { return m_transitionBuilder; }
    [[nodiscard]] const LayoutBuilder& layoutBuilder() const { return m_layoutBuilder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
    std::chrono::milliseconds m_duration;
    TransitionBuilder m_transitionBuilder;
    LayoutBuilder m_layoutBuilder;
};

} // namespace lumiq
