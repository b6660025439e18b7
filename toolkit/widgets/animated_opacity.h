#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace toolkit {

class Curve;

// Paints its child at an opacity that follows the given one over a duration: when the opacity
// changes, it runs from the opacity shown now to the new one along the curve. The first opacity
// shows at once; a zero duration follows every change at once. The child keeps its place in the
// layout at every opacity.
class AnimatedOpacity final : public StatefulComponent {
public:
    // The curve must live for the process (the named curves do).
    AnimatedOpacity(double opacity, std::chrono::milliseconds duration, const Curve& curve,
                    ComponentPtr child, Key key = {})
        : StatefulComponent(std::move(key)), m_opacity(opacity), m_duration(duration),
          m_curve(curve), m_child(std::move(child))
    {}

    [[nodiscard]] double opacity() const { return m_opacity; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }
    [[nodiscard]] const Curve& curve() const { return m_curve; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    double m_opacity;
    std::chrono::milliseconds m_duration;
    const Curve& m_curve;
    ComponentPtr m_child;
};

} // namespace toolkit
