#pragma once

#include "toolkit/painting/border_side.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPainterPath>

#include <memory>
#include <optional>

namespace lumiq {

namespace shapes {
class RoundedPolygon;
}

// The outline of a unit-square polygon as a path. The catalogue's shapes live for the process,
// so their paths are made once and shared; any other polygon gets a path of its own each time,
// since a polygon made where a freed one lay must not inherit its outline.
[[nodiscard]] std::shared_ptr<const QPainterPath> shapePathOf(const shapes::RoundedPolygon& shape);

// Strokes a unit-square outline on a canvas already in unit-square space, `width` logical pixels
// wide along x for a box `boxWidth` wide, grown or shrunk about its middle by the side's stroke
// alignment so that the stroke lies outside, across or inside the filled outline.
void strokeShapeBorder(toolkit::Canvas& canvas, const toolkit::BorderSide& side,
                       const QPainterPath& path, double boxWidth);

// Fills a unit-square outline over the whole box, turned about the box's middle, with an
// optional border. It holds nothing that ticks.
class ShapePainter final : public toolkit::CustomPainter {
public:
    ShapePainter(std::shared_ptr<const QPainterPath> path, toolkit::Color color,
                 double rotation = 0.0, std::optional<toolkit::BorderSide> border = {})
        : m_path(std::move(path)), m_color(color), m_rotation(rotation), m_border(border)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    // Another painter repaints unless it holds the very same path and equal colour, rotation and
    // border.
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    std::shared_ptr<const QPainterPath> m_path;
    toolkit::Color m_color;
    double m_rotation;
    std::optional<toolkit::BorderSide> m_border;
};

struct ShapeBadgeOptions {
    toolkit::Color color;
    double size = 48;
    // Radians, clockwise on screen; turns the shape only, never the child.
    double rotation = 0.0;
    std::optional<toolkit::BorderSide> border = {};
};

// A square of `size` filled with a catalogue shape, its child centred over the shape.
class ShapeBadge final : public toolkit::StatelessComponent {
public:
    ShapeBadge(const shapes::RoundedPolygon& shape, ShapeBadgeOptions options,
               toolkit::ComponentPtr child = nullptr, toolkit::Key key = {});

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::shared_ptr<const QPainterPath> m_path;
    ShapeBadgeOptions m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
