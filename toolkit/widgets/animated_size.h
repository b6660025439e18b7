#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace toolkit {

class Curve;

// Follows its child's size over a duration instead of jumping to it: when the child's size
// changes, this box grows or shrinks from the size it has now to the new one along the curve,
// with the child placed by the alignment inside it. Its first size is the child's own; it does
// not clip. A zero duration follows the child at once.
class AnimatedSize final : public StatefulComponent {
public:
    // The curve must live for the process (the named curves do).
    AnimatedSize(ComponentPtr child, std::chrono::milliseconds duration, const Curve& curve,
                 Alignment alignment = Alignment::center, Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)), m_duration(duration),
          m_curve(curve), m_alignment(alignment)
    {}

    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }
    [[nodiscard]] const Curve& curve() const { return m_curve; }
    [[nodiscard]] Alignment alignment() const { return m_alignment; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    ComponentPtr m_child;
    std::chrono::milliseconds m_duration;
    const Curve& m_curve;
    Alignment m_alignment;
};

} // namespace toolkit
