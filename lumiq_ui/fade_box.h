#pragma once

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateless_component.h"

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

} // namespace lumiq
