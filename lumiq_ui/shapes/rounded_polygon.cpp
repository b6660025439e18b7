/*
 * Builds a polygon outline with rounded corners as one closed loop of cubics. The vertices path
 * first works out how much of each side the corners want, scales that to the side's length, and
 * only then lets the corners produce curves. Those become alternating corner and edge features,
 * which the private constructor flattens into the list that bounds and paths are read from.
 * Mapping transforms the features and runs the constructor again, so the list is split and
 * filtered afresh.
 */
#include "lumiq_ui/shapes/rounded_polygon.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lumiq::shapes {
namespace {

// Where the line from p0 along d0 meets the line through p1 along d1. With p0 = (0, 0), d0 = (1,
// 0), p1 = (3, 5) and d1 = (0, 1) the quotient is 3 and the result (3, 0).
std::optional<Point> lineIntersection(Point p0, Point d0, Point p1, Point d1)
{
    const Point normal = d1.perpendicular();
    const double denominator = d0.dot(normal);
    if (std::abs(denominator) < kDistanceEpsilon)
        return std::nullopt;
    const double numerator = (p1 - p0).dot(normal);
    // Nearly parallel lines can pass the first test and still meet extremely far away; bounding
    // the quotient refuses those too.
    if (std::abs(denominator) < kDistanceEpsilon * std::abs(numerator))
        return std::nullopt;
    return p0 + d0 * (numerator / denominator);
}

// The working state of one vertex while a polygon is built.
class RoundedCorner {
public:
    RoundedCorner(Point previous, Point vertex, Point next, CornerRounding rounding)
        : m_previous(previous), m_vertex(vertex), m_next(next)
    {
        const Point toPrevious = previous - vertex;
        const Point toNext = next - vertex;
        // A neighbour that coincides with the vertex gives no direction, so the zero defaults stay
        // and the corner comes out unrounded.
        if (toPrevious.length() > 0 && toNext.length() > 0) {
            m_d1 = toPrevious / toPrevious.length();
            m_d2 = toNext / toNext.length();
            m_cornerRadius = rounding.radius;
            m_smoothing = rounding.smoothing;
            const double cosAngle = m_d1.dot(m_d2);
            // The cut is the distance from the vertex to where the arc touches a side. Radius 10
            // gives 10 at a right angle and about 17.3 at 60°. Should rounding make this root NaN,
            // the comparison below is false and the cut is 0.
            const double sinAngle = std::sqrt(1 - cosAngle * cosAngle);
            // A straight-through or folded-back vertex is never rounded.
            m_expectedRoundCut =
                sinAngle > 0.001 ? m_cornerRadius * (cosAngle + 1) / sinAngle : 0.0;
        }
    }

    [[nodiscard]] double expectedRoundCut() const { return m_expectedRoundCut; }
    [[nodiscard]] double fullCut() const { return (1 + m_smoothing) * m_expectedRoundCut; }

    // Returns flank, arc and flank, running from the previous side to the next, or a single
    // zero-length line at the vertex when there is nothing to round.
    [[nodiscard]] std::vector<Cubic> cornerCubics(double allowedBefore, double allowedAfter) const
    {
        const double allowed = std::min(allowedBefore, allowedAfter);
        if (m_expectedRoundCut < kDistanceEpsilon || allowed < kDistanceEpsilon ||
            m_cornerRadius < kDistanceEpsilon)
            return {Cubic::line(m_vertex.x, m_vertex.y, m_vertex.x, m_vertex.y)};

        // A circle touches both sides at the same distance from the vertex, so the arc takes the
        // smaller allowance; smoothing is worked out per side.
        const double cut = std::min(allowed, m_expectedRoundCut);
        const double s0 = smoothingFor(allowedBefore);
        const double s1 = smoothingFor(allowedAfter);
        // The arc shrinks in proportion when the sides are too short for it.
        const double radius = m_cornerRadius * cut / m_expectedRoundCut;
        // Vertex, touch point and centre form a right triangle with legs cut and radius, so legs
        // of 10 and 10 put the centre about 14.14 along the bisector.
        const Point arcCenter =
            m_vertex + ((m_d1 + m_d2) / 2).unit() * std::sqrt(radius * radius + cut * cut);
        const Point p0 = m_vertex + m_d1 * cut;
        const Point p2 = m_vertex + m_d2 * cut;
        const Cubic first = flankCurve(cut, s0, m_previous, p0, p2, arcCenter, radius);
        const Cubic last = flankCurve(cut, s1, m_next, p2, p0, arcCenter, radius).reversed();
        const Cubic middle = Cubic::arc(arcCenter.x, arcCenter.y, first.end().x, first.end().y,
                                        last.start().x, last.start().y);
        return {first, middle, last};
    }

private:
    [[nodiscard]] double smoothingFor(double allowed) const
    {
        if (allowed > fullCut())
            return m_smoothing;
        // With smoothing 0.5, a cut of 10 and a full cut of 15, an allowance of 12 gives 0.2, and
        // the flank then starts at 10 × 1.2 = 12. With zero smoothing both cuts are equal, so this
        // branch is not reached and the divisor is not 0.
        if (allowed > m_expectedRoundCut)
            return m_smoothing * (allowed - m_expectedRoundCut) / (fullCut() - m_expectedRoundCut);
        return 0.0;
    }

    // The curve that leads from a side into the arc.
    [[nodiscard]] Cubic flankCurve(double cut, double smoothing, Point sideEnd, Point touch,
                                   Point otherTouch, Point center, double radius) const
    {
        const Point direction = (sideEnd - m_vertex).unit();
        const Point curveStart = m_vertex + direction * (cut * (1 + smoothing));
        // Without smoothing the curve ends at the touch point, where it also starts; more
        // smoothing moves the end along the arc, to its middle at 1.
        const Point towards = touch.lerp((touch + otherTouch) / 2, smoothing);
        const Point curveEnd =
            center + Point::unitOf(towards.x - center.x, towards.y - center.y) * radius;
        const Point tangent = (curveEnd - center).perpendicular();
        // The second control is where the side meets the arc's tangent, so the curve leaves along
        // the side and joins the arc without a kink. Without smoothing the two lines coincide and
        // the touch point is used.
        const Point anchor =
            lineIntersection(sideEnd, direction, curveEnd, tangent).value_or(touch);
        const Point firstControl = (curveStart + anchor * 2) / 3;
        return Cubic(curveStart, firstControl, anchor, curveEnd);
    }

    Point m_previous;
    Point m_vertex;
    Point m_next;
    Point m_d1;
    Point m_d2;
    double m_cornerRadius = 0.0;
    double m_smoothing = 0.0;
    double m_expectedRoundCut = 0.0;
};

// Positive when b turns from a in the sense that leads from the x axis to the y axis: (1, 0) and
// (0, 1) give 1.
double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

RoundedPolygon
RoundedPolygon::fromVertices(std::span<const double> vertices, CornerRounding rounding,
                             const std::optional<std::vector<CornerRounding>>& perVertexRounding,
                             std::optional<Point> center)
{
    if (vertices.size() < 6)
        throw std::invalid_argument("Polygons must have at least 3 vertices.");
    if (vertices.size() % 2 == 1)
        throw std::invalid_argument("The vertices array should have even size.");
    const std::size_t n = vertices.size() / 2;
    if (perVertexRounding && perVertexRounding->size() != n)
        throw std::invalid_argument(
            "perVertexRounding list should be either null or the same size as the number of "
            "vertices (vertices.size / 2).");

    // Indices wrap around. The vertex before i is asked for as i + n - 1, because i - 1 would
    // underflow at 0.
    const auto vertex = [&](std::size_t i) {
        return Point{vertices[2 * (i % n)], vertices[2 * (i % n) + 1]};
    };
    std::vector<RoundedCorner> corners;
    corners.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        corners.emplace_back(vertex(i + n - 1), vertex(i), vertex(i + 1),
                             perVertexRounding ? (*perVertexRounding)[i] : rounding);
    }

    // Each side first serves the arcs of its two corners, then, with what is left, their
    // smoothing: (share of the arcs' cut, share of the smoothing).
    std::vector<std::pair<double, double>> allowances(n);
    // Entry i is for the side from vertex i to i + 1. Two corners with cut 8 and full cut 12 on a
    // side of 20 want 16 and 24: the arcs are granted in full, smoothing gets (20 - 16) / (24 -
    // 16) = 0.5, and each corner takes 8 + 4 × 0.5 = 10.
    for (std::size_t i = 0; i < n; ++i) {
        const double arcs = corners[i].expectedRoundCut() + corners[(i + 1) % n].expectedRoundCut();
        const double full = corners[i].fullCut() + corners[(i + 1) % n].fullCut();
        const double length = (vertex(i + 1) - vertex(i)).length();
        if (arcs > length)
            allowances[i] = {length / arcs, 0.0};
        else if (full > length)
            allowances[i] = {1.0, (length - arcs) / (full - arcs)};
        else
            allowances[i] = {1.0, 1.0};
    }

    std::vector<std::vector<Cubic>> cornerCubics;
    cornerCubics.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto allowed = [&](std::size_t side) {
            const auto [arcShare, smoothingShare] = allowances[side];
            const RoundedCorner& corner = corners[i];
            return corner.expectedRoundCut() * arcShare +
                   (corner.fullCut() - corner.expectedRoundCut()) * smoothingShare;
        };
        cornerCubics.push_back(corners[i].cornerCubics(allowed((i + n - 1) % n), allowed(i)));
    }

    std::vector<Feature> features;
    features.reserve(2 * n);
    // Needs the curves of all corners, because an edge ends where the next corner begins. It has
    // zero length when two corners use up their side.
    for (std::size_t i = 0; i < n; ++i) {
        const Point previous = vertex(i + n - 1);
        const Point current = vertex(i);
        const Point next = vertex(i + 1);
        features.push_back(
            Feature::corner(cornerCubics[i], cross(current - previous, next - current) > 0));
        const Point from = cornerCubics[i].back().end();
        const Point to = cornerCubics[(i + 1) % n].front().start();
        features.push_back(Feature::edge({Cubic::line(from.x, from.y, to.x, to.y)}));
    }

    Point centre;
    if (center) {
        centre = *center;
    } else {
        for (std::size_t i = 0; i < n; ++i)
            centre = centre + vertex(i);
        centre = centre / double(n);
    }
    return fromFeatures(std::move(features), centre.x, centre.y);
}

RoundedPolygon RoundedPolygon::fromFeatures(std::vector<Feature> features, double centerX,
                                            double centerY)
{
    if (features.size() < 2)
        throw std::invalid_argument("Polygons must have at least 2 features.");
    if (std::isnan(centerX) || std::isnan(centerY)) {
        double sumX = 0;
        double sumY = 0;
        std::size_t count = 0;
        for (const Feature& feature : features) {
            for (const Cubic& cubic : feature.cubics()) {
                sumX += cubic.startX();
                sumY += cubic.startY();
                ++count;
            }
        }
        if (std::isnan(centerX))
            centerX = sumX / double(count);
        if (std::isnan(centerY))
            centerY = sumY / double(count);
    }
    return RoundedPolygon(std::move(features), {centerX, centerY});
}

RoundedPolygon::RoundedPolygon(std::vector<Feature> features, Point center)
    : m_features(std::move(features)), m_center(center)
{
    // A rounded first corner is split in the middle of its arc, so the outline starts and
    // ends there.
    std::vector<Cubic> head;
    std::vector<Cubic> ordered;
    // Read from the member, since the parameter has already been moved from.
    const std::vector<Cubic>& firstCubics = m_features.front().cubics();
    if (firstCubics.size() == 3) {
        const auto [firstHalf, secondHalf] = firstCubics[1].splitAt(0.5);
        head = {firstCubics[0], firstHalf};
        ordered = {secondHalf, firstCubics[2]};
    } else {
        ordered = firstCubics;
    }
    for (std::size_t i = 1; i < m_features.size(); ++i)
        ordered.insert(ordered.end(), m_features[i].cubics().begin(), m_features[i].cubics().end());
    ordered.insert(ordered.end(), head.begin(), head.end());

    // Tiny cubics are dropped; the cubic before one takes over its end, so no gap opens.
    std::optional<Cubic> first;
    // Held back until the next cubic worth keeping arrives, so that its end can still be moved.
    std::optional<Cubic> last;
    for (const Cubic& cubic : ordered) {
        if (!cubic.isDegenerate()) {
            if (last)
                m_cubics.push_back(*last);
            last = cubic;
            if (!first)
                first = cubic;
        } else if (last) {
            last = last->withEnd(cubic.end());
        }
    }
    // Ending on the first start closes the loop exactly, despite rounding errors or tiny cubics
    // dropped at the front.
    if (first && last) {
        m_cubics.push_back(last->withEnd(first->start()));
    } else {
        // One point-sized cubic keeps the list from being empty, which cubicsToPath relies on when
        // it reads the front.
        m_cubics.push_back(Cubic(center, center, center, center));
    }
}

RoundedPolygon RoundedPolygon::mapped(const PointTransform& transform) const
{
    std::vector<Feature> features;
    features.reserve(m_features.size());
    for (const Feature& feature : m_features)
        features.push_back(feature.mapped(transform));
    return RoundedPolygon(std::move(features), transform(m_center));
}

std::array<double, 4> RoundedPolygon::looseBounds() const
{
    std::array<double, 4> bounds = {
        std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Cubic& cubic : m_cubics) {
        const std::array<double, 4> b = cubic.looseBounds();
        bounds[0] = std::min(bounds[0], b[0]);
        bounds[1] = std::min(bounds[1], b[1]);
        bounds[2] = std::max(bounds[2], b[2]);
        bounds[3] = std::max(bounds[3], b[3]);
    }
    return bounds;
}

RoundedPolygon RoundedPolygon::fitToUnitSquare() const
{
    const std::array<double, 4> b = looseBounds();
    const double width = b[2] - b[0];
    const double height = b[3] - b[1];
    const double side = std::max(width, height);
    // Bounds of 10 to 30 by 5 to 15 give a side of 20 and offsets of -10 and 0, so x runs from 0
    // to 1 and y from 0.25 to 0.75.
    const double offsetX = (side - width) / 2 - b[0];
    const double offsetY = (side - height) / 2 - b[1];
    return mapped([=](Point p) { return Point{(p.x + offsetX) / side, (p.y + offsetY) / side}; });
}

QPainterPath RoundedPolygon::toPath() const
{
    return cubicsToPath(m_cubics);
}

QPainterPath cubicsToPath(const std::vector<Cubic>& cubics)
{
    QPainterPath path;
    // Under Qt's default odd-even rule, places where the outline overlaps itself could become
    // holes.
    path.setFillRule(Qt::WindingFill);
    path.moveTo(cubics.front().startX(), cubics.front().startY());
    for (const Cubic& cubic : cubics) {
        path.cubicTo(cubic.control1().x, cubic.control1().y, cubic.control2().x, cubic.control2().y,
                     cubic.end().x, cubic.end().y);
    }
    path.closeSubpath();
    return path;
}

} // namespace lumiq::shapes
