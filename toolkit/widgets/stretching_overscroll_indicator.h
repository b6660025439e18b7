#pragma once

#include "toolkit/rendering/axis_direction.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace toolkit {

class ScrollNotification;

// Shows a pull past either end of the scroll view inside by stretching it along its axis, away
// from the edge that was pulled; it springs back when the scroll ends. A fling that runs into
// an edge stretches it briefly in proportion to its speed.
class StretchingOverscrollIndicator final : public StatefulComponent {
public:
    StretchingOverscrollIndicator(AxisDirection axisDirection, ComponentPtr child,
                                  std::function<bool(const ScrollNotification&)> predicate = {},
                                  Key key = {})
        : StatefulComponent(std::move(key)), m_axisDirection(axisDirection),
          m_child(std::move(child)), m_predicate(std::move(predicate))
    {}

    [[nodiscard]] AxisDirection axisDirection() const { return m_axisDirection; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    // Which notifications count; none takes those of the scroll view directly inside.
    [[nodiscard]] bool accepts(const ScrollNotification& notification) const;
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // The scale along the axis for a stretch (overscroll over viewport extent) of `amount`.
    [[nodiscard]] static double scaleFor(double amount);

private:
    AxisDirection m_axisDirection;
    ComponentPtr m_child;
    std::function<bool(const ScrollNotification&)> m_predicate;
};

} // namespace toolkit
