#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace lumiq {

// The entrance of one part of a status panel: over the animation's first quarter the part fades
// in, and over the whole of it rises `distance` into place on an emphasized-decelerate curve.
// The part takes its resting place's space from the first frame; only its painting and its hit
// tests move. It owns no controller, so it stops moving exactly when its animation stops. The
// animation must outlive the component's element.
class FadeSlideEnterTransition final : public toolkit::StatelessComponent {
public:
    FadeSlideEnterTransition(toolkit::Animation<double>& animation, double distance,
                             toolkit::Axis axis, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_animation(animation), m_distance(distance),
          m_axis(axis), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The opacity and the remaining travel at an animation value.
    [[nodiscard]] static double opacityAt(double value);
    [[nodiscard]] static double travelLeftAt(double value);

private:
    toolkit::Animation<double>& m_animation;
    double m_distance;
    toolkit::Axis m_axis;
    toolkit::ComponentPtr m_child;
};

// Cross-fades to a new child (one of another type or key) over 300 ms, the newcomer easing
// out and the outgoing one easing in; at once when the platform disables animations. Each child
// carries its animation as its activity presence, so indicators inside know whether they come
// or go. The children stack at `alignment` (the centre when none), and so does the stack.
class FadeBox final : public toolkit::StatelessComponent {
public:
    explicit FadeBox(toolkit::ComponentPtr child,
                     std::optional<toolkit::Alignment> alignment = std::nullopt)
        : m_child(std::move(child)), m_alignment(alignment)
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
    std::optional<toolkit::Alignment> m_alignment;
};

// Fades a new child in while it grows from 0.4 to its full size, with a slight overshoot, over
// 300 ms, whatever the platform's animation setting: the growth carries the meaning.
class FadeScaleBox final : public toolkit::StatelessComponent {
public:
    explicit FadeScaleBox(toolkit::ComponentPtr child,
                          toolkit::Alignment alignment = toolkit::Alignment::centerRight)
        : m_child(std::move(child)), m_alignment(alignment)
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
    toolkit::Alignment m_alignment;
};

// Fades through to a new child: the old one out, then the new one in; 300 ms, at once when the
// platform disables animations. The children stack at `alignment` (centre-left when none).
class FadeThroughBox final : public toolkit::StatelessComponent {
public:
    explicit FadeThroughBox(toolkit::ComponentPtr child,
                            std::optional<toolkit::Alignment> alignment = std::nullopt)
        : m_child(std::move(child)), m_alignment(alignment)
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
    std::optional<toolkit::Alignment> m_alignment;
};

} // namespace lumiq
