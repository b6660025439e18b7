#pragma once

#include "lumiq_ui/shapes/point.h"

#include <array>
#include <utility>

namespace lumiq::shapes {

// Distances below this count as zero throughout the shape code.
inline constexpr double kDistanceEpsilon = 1e-5;

// One cubic Bézier segment: start S, controls C1 and C2, end E, stored as
// (S.x, S.y, C1.x, C1.y, C2.x, C2.y, E.x, E.y).
class Cubic {
public:
    explicit Cubic(const std::array<double, 8>& coords) : m_coords(coords) {}
    Cubic(Point start, Point control1, Point control2, Point end)
        : m_coords{start.x, start.y, control1.x, control1.y, control2.x, control2.y, end.x, end.y}
    {}

    // A straight line with its controls at a third and two thirds of the way.
    [[nodiscard]] static Cubic line(double x0, double y0, double x1, double y1);
    // The circular arc about (cx, cy) from (x0, y0) to (x1, y1), turning the shorter way; a
    // straight line when the ends are less than about 2.56° apart.
    [[nodiscard]] static Cubic arc(double cx, double cy, double x0, double y0, double x1,
                                   double y1);

    [[nodiscard]] const std::array<double, 8>& coords() const { return m_coords; }
    [[nodiscard]] double startX() const { return m_coords[0]; }
    [[nodiscard]] double startY() const { return m_coords[1]; }
    [[nodiscard]] Point start() const { return {m_coords[0], m_coords[1]}; }
    [[nodiscard]] Point control1() const { return {m_coords[2], m_coords[3]}; }
    [[nodiscard]] Point control2() const { return {m_coords[4], m_coords[5]}; }
    [[nodiscard]] Point end() const { return {m_coords[6], m_coords[7]}; }

    [[nodiscard]] Point pointAt(double t) const;
    [[nodiscard]] std::pair<Cubic, Cubic> splitAt(double t) const;
    [[nodiscard]] Cubic reversed() const;
    // Start and end coincide within the tolerance; the controls are not looked at.
    [[nodiscard]] bool isDegenerate() const;
    // [minX, minY, maxX, maxY] of the four points (of the start alone when degenerate).
    [[nodiscard]] std::array<double, 4> looseBounds() const;
    [[nodiscard]] Cubic mapped(const PointTransform& transform) const;
    // The same segment ending at `end`.
    [[nodiscard]] Cubic withEnd(Point end) const;

    bool operator==(const Cubic&) const = default;

private:
    std::array<double, 8> m_coords;
};

} // namespace lumiq::shapes
