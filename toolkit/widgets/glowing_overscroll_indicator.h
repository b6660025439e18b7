#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace toolkit {

class ScrollNotification;

// The glow at one edge of a box: a flattened half-ellipse in the glow's colour, as deep and as
// strong as `strength` (0 to 1).
class OverscrollGlowPainter final : public CustomPainter {
public:
    OverscrollGlowPainter(Color color, double strength, AxisDirection edge)
        : m_color(color), m_strength(strength), m_edge(edge)
    {}

    [[nodiscard]] Color color() const { return m_color; }
    [[nodiscard]] double strength() const { return m_strength; }
    // The side the glow rises from: Up is the top edge, Down the bottom, and so on.
    [[nodiscard]] AxisDirection edge() const { return m_edge; }

    void paint(Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const CustomPainter& old) const override;
    [[nodiscard]] bool hitTest(QPointF) const override { return false; }

private:
    Color m_color;
    double m_strength;
    AxisDirection m_edge;
};

// Shows a pull past either end of the scroll view inside as a glow in `color` at that edge,
// which fades when the scroll ends; a fling that runs into an edge flashes it.
class GlowingOverscrollIndicator final : public StatefulComponent {
public:
    GlowingOverscrollIndicator(AxisDirection axisDirection, Color color, ComponentPtr child,
                               std::function<bool(const ScrollNotification&)> predicate = {},
                               Key key = {})
        : StatefulComponent(std::move(key)), m_axisDirection(axisDirection), m_color(color),
          m_child(std::move(child)), m_predicate(std::move(predicate))
    {}

    [[nodiscard]] AxisDirection axisDirection() const { return m_axisDirection; }
    [[nodiscard]] Color color() const { return m_color; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] bool accepts(const ScrollNotification& notification) const;
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    AxisDirection m_axisDirection;
    Color m_color;
    ComponentPtr m_child;
    std::function<bool(const ScrollNotification&)> m_predicate;
};

} // namespace toolkit
