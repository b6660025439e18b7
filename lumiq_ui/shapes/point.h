/*
 * Supplies the 2-D arithmetic on which the curve and polygon code is built. Operations return new
 * values and leave their operands unchanged, and PointTransform is the form in which a mapping is
 * applied point by point.
 */
#pragma once

#include <cmath>
#include <functional>

namespace lumiq::shapes {

// A 2-D point or vector in the shape's own coordinates (the unit square for the catalogue;
// y points down on screen).
struct Point {
    double x = 0.0;
    double y = 0.0;

    [[nodiscard]] static Point fromAngle(double radians)
    {
        return {std::cos(radians), std::sin(radians)};
    }
    [[nodiscard]] static Point unitOf(double dx, double dy)
    {
        // A zero vector has no direction, and the division then yields NaN.
        const double length = std::sqrt(dx * dx + dy * dy);
        return {dx / length, dy / length};
    }

    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] Point unit() const { return *this / length(); }
    // A quarter turn that keeps the length: (1, 0) becomes (0, 1).
    [[nodiscard]] Point perpendicular() const { return {-y, x}; }
    [[nodiscard]] double dot(Point other) const { return x * other.x + y * other.y; }
    [[nodiscard]] Point lerp(Point other, double t) const
    {
        // Weighting both ends makes t = 0 and t = 1 return them exactly for finite values.
        return {x * (1 - t) + other.x * t, y * (1 - t) + other.y * t};
    }

    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    Point operator/(double s) const { return {x / s, y / s}; }
    bool operator==(const Point&) const = default;
};

using PointTransform = std::function<Point(Point)>;

} // namespace lumiq::shapes
