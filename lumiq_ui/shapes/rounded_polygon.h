#pragma once

#include "lumiq_ui/shapes/corner_rounding.h"
#include "lumiq_ui/shapes/feature.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

class QPainterPath;

namespace lumiq::shapes {

// A closed outline of cubics: a polygon whose corners are rounded by arcs, optionally eased
// into the sides. Immutable; built once and shared.
class RoundedPolygon {
public:
    // `vertices` holds x0, y0, x1, y1, …; each vertex takes its own rounding from
    // `perVertexRounding` when given, else `rounding`. Without a centre the average of the
    // vertices is used. Throws std::invalid_argument for fewer than 3 vertices, an odd count
    // of numbers or a rounding list of the wrong length.
    [[nodiscard]] static RoundedPolygon
    fromVertices(std::span<const double> vertices, CornerRounding rounding = {},
                 const std::optional<std::vector<CornerRounding>>& perVertexRounding = {},
                 std::optional<Point> center = {});

    // A centre coordinate that is NaN becomes the average of that coordinate over the start
    // points of all cubics. Throws std::invalid_argument for fewer than 2 features.
    [[nodiscard]] static RoundedPolygon
    fromFeatures(std::vector<Feature> features,
                 double centerX = std::numeric_limits<double>::quiet_NaN(),
                 double centerY = std::numeric_limits<double>::quiet_NaN());

    [[nodiscard]] const std::vector<Feature>& features() const { return m_features; }
    [[nodiscard]] Point center() const { return m_center; }
    // The outline as one closed list: it ends exactly where it starts, and a rounded first
    // corner makes it start and end in the middle of that corner's arc.
    [[nodiscard]] const std::vector<Cubic>& cubics() const { return m_cubics; }

    [[nodiscard]] RoundedPolygon mapped(const PointTransform& transform) const;
    // Scaled and moved so that the longer extent spans 0 to 1 and the shorter one is centred.
    [[nodiscard]] RoundedPolygon fitToUnitSquare() const;
    // [minX, minY, maxX, maxY] of all control points.
    [[nodiscard]] std::array<double, 4> looseBounds() const;
    [[nodiscard]] QPainterPath toPath() const;

private:
    RoundedPolygon(std::vector<Feature> features, Point center);

    std::vector<Feature> m_features;
    Point m_center;
    std::vector<Cubic> m_cubics;
};

// A closed path (non-zero fill) through the cubics in order; needs at least one cubic.
[[nodiscard]] QPainterPath cubicsToPath(const std::vector<Cubic>& cubics);

} // namespace lumiq::shapes
