/*
 * Builds, evaluates, cuts and transforms single cubic Bézier segments. Each operation returns new
 * segments and leaves its source unchanged. Larger outlines rely on the ends being kept: a split
 * shares one point between its halves, and reversing swaps the ends exactly.
 */
#include "lumiq_ui/shapes/cubic.h"

#include <algorithm>
#include <cmath>

namespace lumiq::shapes {

Cubic Cubic::line(double x0, double y0, double x1, double y1)
{
    const Point start{x0, y0};
    const Point end{x1, y1};
    return Cubic(start, start.lerp(end, 1.0 / 3.0), start.lerp(end, 2.0 / 3.0), end);
}

Cubic Cubic::arc(double cx, double cy, double x0, double y0, double x1, double y1)
{
    // Neither end may lie on the centre, because unitOf divides by the distance to it.
    const Point a = Point::unitOf(x0 - cx, y0 - cy);
    const Point b = Point::unitOf(x1 - cx, y1 - cy);
    const Point ra = a.perpendicular();
    const Point rb = b.perpendicular();
    const double cosine = a.dot(b);
    // Nearly equal directions would make the divisor 1 - cosine below almost zero.
    if (cosine > 0.999)
        return line(x0, y0, x1, y1);
    // The sign flips the control arms when the end lies on the other side of the start's radius.
    const double sign = ra.dot(Point{x1 - cx, y1 - cy}) >= 0 ? 1.0 : -1.0;
    const double radius = Point{x0 - cx, y0 - cy}.length();
    // For a quarter circle the cosine is 0, so k is radius * 4/3 * (√2 - 1), about 0.552 * radius.
    const double k = radius * 4.0 / 3.0 *
                     (std::sqrt(2.0 * (1.0 - cosine)) - std::sqrt(1.0 - cosine * cosine)) /
                     (1.0 - cosine) * sign;
    return Cubic({x0, y0, x0 + ra.x * k, y0 + ra.y * k, x1 - rb.x * k, y1 - rb.y * k, x1, y1});
}

Point Cubic::pointAt(double t) const
{
    const double u = 1 - t;
    return start() * (u * u * u) + control1() * (3 * t * u * u) + control2() * (3 * t * t * u) +
           end() * (t * t * t);
}

std::pair<Cubic, Cubic> Cubic::splitAt(double t) const
{
    const double u = 1 - t;
    const Point p = pointAt(t);
    const Point s = start();
    const Point c1 = control1();
    const Point c2 = control2();
    const Point e = end();
    return {Cubic(s, s * u + c1 * t, s * (u * u) + c1 * (2 * u * t) + c2 * (t * t), p),
            Cubic(p, c1 * (u * u) + c2 * (2 * u * t) + e * (t * t), c2 * u + e * t, e)};
}

Cubic Cubic::reversed() const
{
    return Cubic(end(), control2(), control1(), start());
}

bool Cubic::isDegenerate() const
{
    return std::abs(m_coords[0] - m_coords[6]) < kDistanceEpsilon &&
           std::abs(m_coords[1] - m_coords[7]) < kDistanceEpsilon;
}

std::array<double, 4> Cubic::looseBounds() const
{
    if (isDegenerate())
        return {m_coords[0], m_coords[1], m_coords[0], m_coords[1]};
    // The curve stays within the hull of its four points, so this box contains it but may be
    // larger than needed.
    const auto [minX, maxX] = std::minmax({m_coords[0], m_coords[2], m_coords[4], m_coords[6]});
    const auto [minY, maxY] = std::minmax({m_coords[1], m_coords[3], m_coords[5], m_coords[7]});
    return {minX, minY, maxX, maxY};
}

Cubic Cubic::mapped(const PointTransform& transform) const
{
    // Moving the four points gives the exact image only for affine transforms such as rotation,
    // scaling and shifting.
    return Cubic(transform(start()), transform(control1()), transform(control2()),
                 transform(end()));
}

Cubic Cubic::withEnd(Point newEnd) const
{
    return Cubic(start(), control1(), control2(), newEnd);
}

} // namespace lumiq::shapes
