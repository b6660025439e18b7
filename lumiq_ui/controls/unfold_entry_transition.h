#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateless_component.h"

#include <utility>

namespace lumiq {

// One entry of a column that unfolds: it drops from above its place while it fades in, the
// middle entries first and the outer ones last, so the column seems to open from its centre.
// The animation must outlive the component's element.
class UnfoldEntryTransition final : public toolkit::StatelessComponent {
public:
    UnfoldEntryTransition(toolkit::Animation<double>& animation, int index, double count,
                          toolkit::ComponentPtr child)
        : m_animation(animation), m_index(index), m_count(count), m_child(std::move(child))
    {}

    // The part of the animation over which the entry fades in, linearly.
    [[nodiscard]] static std::pair<double, double> fadeInterval(int index, double count);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::Animation<double>& m_animation;
    int m_index;
    double m_count;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
