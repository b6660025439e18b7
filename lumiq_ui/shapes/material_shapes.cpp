#include "lumiq_ui/shapes/material_shapes.h"

#include "lumiq_ui/shapes/rounded_polygon.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace lumiq::shapes::material_shapes {
namespace {

constexpr double kPi = std::numbers::pi;
const Point kMiddle{0.5, 0.5};

struct PointNRound {
    Point point;
    CornerRounding rounding;
};

RoundedPolygon fromPoints(const std::vector<PointNRound>& points, Point center)
{
    std::vector<double> vertices;
    std::vector<CornerRounding> roundings;
    for (const PointNRound& p : points) {
        vertices.push_back(p.point.x);
        vertices.push_back(p.point.y);
        roundings.push_back(p.rounding);
    }
    return RoundedPolygon::fromVertices(vertices, {}, roundings, center);
}

// Outer points on radius 1 and inner points on radius 0.8 about the origin, all rounded.
RoundedPolygon star(int count)
{
    std::vector<PointNRound> points;
    for (int j = 0; j < count; ++j) {
        points.push_back({Point::fromAngle(2 * kPi * j / count), {0.5, 0}});
        points.push_back({Point::fromAngle((2 * j + 1) * kPi / count) * 0.8, {0.5, 0}});
    }
    return fromPoints(points, {0, 0});
}

// Turns the first outer point of a star from angle 0 to straight up.
Point rotateMinus90(Point p)
{
    const double a = -kPi / 2;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

Point rotatedAboutMiddle(Point p, double degrees)
{
    const Point d = p - kMiddle;
    const double a = degrees * kPi / 180;
    return Point{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)} +
           kMiddle;
}

// `points` repeated `count` times round the middle, each copy turned a further 360 / count
// degrees; with mirroring, every other section is the mirror image of the one before it.
RoundedPolygon repeated(const std::vector<PointNRound>& points, int count, bool mirroring = false)
{
    std::vector<PointNRound> result;
    const int m = int(points.size());
    if (!mirroring) {
        for (int i = 0; i < count * m; ++i) {
            const PointNRound& p = points[i % m];
            result.push_back({rotatedAboutMiddle(p.point, (i / m) * 360.0 / count), p.rounding});
        }
        return fromPoints(result, kMiddle);
    }
    std::vector<double> angles;
    std::vector<double> distances;
    for (const PointNRound& p : points) {
        const Point d = p.point - kMiddle;
        angles.push_back(std::atan2(d.y, d.x));
        distances.push_back(d.length());
    }
    const double section = 2 * kPi / (2 * count);
    for (int i = 0; i < 2 * count; ++i) {
        const bool odd = i % 2 == 1;
        for (int j = 0; j < m; ++j) {
            const int k = odd ? m - 1 - j : j;
            // The first point of an odd section mirrors onto the next even section's first.
            if (odd && k == 0)
                continue;
            const double angle =
                odd ? i * section + section - angles[k] + 2 * angles[0] : i * section + angles[k];
            result.push_back(
                {kMiddle + Point::fromAngle(angle) * distances[k], points[k].rounding});
        }
    }
    return fromPoints(result, kMiddle);
}

} // namespace

const RoundedPolygon& circle()
{
    static const RoundedPolygon shape = [] {
        // The decagon's inscribed circle has radius 0.5, so its ten arcs form the circle.
        const double radius = 0.5 / std::cos(kPi / 10);
        std::vector<double> vertices;
        for (int j = 0; j < 10; ++j) {
            const Point p = kMiddle + Point::fromAngle(j * 2 * kPi / 10) * radius;
            vertices.push_back(p.x);
            vertices.push_back(p.y);
        }
        return RoundedPolygon::fromVertices(vertices, {0.5, 0}, std::nullopt, kMiddle);
    }();
    return shape;
}

const RoundedPolygon& cookie6Sided()
{
    static const RoundedPolygon shape =
        repeated({{{0.723, 0.884}, {0.394, 0}}, {{0.5, 1.099}, {0.398, 0}}}, 6).fitToUnitSquare();
    return shape;
}

const RoundedPolygon& cookie9Sided()
{
    static const RoundedPolygon shape = star(9).mapped(rotateMinus90).fitToUnitSquare();
    return shape;
}

const RoundedPolygon& cookie12Sided()
{
    static const RoundedPolygon shape = star(12).mapped(rotateMinus90).fitToUnitSquare();
    return shape;
}

const RoundedPolygon& clover4Leaf()
{
    static const RoundedPolygon shape =
        repeated({{{0.5, 0.074}, {0, 0}}, {{0.725, -0.099}, {0.476, 0}}}, 4, true)
            .fitToUnitSquare();
    return shape;
}

} // namespace lumiq::shapes::material_shapes
