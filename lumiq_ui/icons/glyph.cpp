/*
 * Turns shape descriptions on the design grid into painter paths, and holds a few ready-made
 * glyphs. Most shapes build a new path on each call, while the one given as path data parses it
 * once, through a sink that forwards each command to a QPainterPath, and keeps the result. The
 * ready-made glyphs are function statics, so each call returns the same object and comparing
 * glyphs by pointer works.
 */
#include "lumiq_ui/icons/glyph.h"

#include "lumiq_ui/icons/path_data.h"

#include "toolkit/painting/rounded_path.h"

#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

// Walks the given distance along the line between the points. Coinciding points have no direction,
// so the start is returned instead of dividing by zero.
QPointF toward(QPointF from, QPointF to, double distance)
{
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    return length == 0 ? from : from + delta * (distance / length);
}

double distanceBetween(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

class PathBuilder final : public PathDataSink {
public:
    void moveTo(QPointF point) override { path.moveTo(point); }
    void lineTo(QPointF point) override { path.lineTo(point); }
    void cubicTo(QPointF control1, QPointF control2, QPointF end) override
    {
        path.cubicTo(control1, control2, end);
    }
    void close() override { path.closeSubpath(); }

    QPainterPath path;
};

} // namespace

QPainterPath GlyphPolyline::path() const
{
    QPainterPath path;
    const std::size_t n = m_points.size();
    if (n == 0)
        return path;
    // Indices wrap around, so the neighbours of the first and last corner of a closed outline need
    // no special case.
    const auto at = [&](std::size_t i) { return QPointF(m_points[i % n].x, m_points[i % n].y); };
    // The points where the rounding of a corner leaves and rejoins the straight edges.
    const auto corner = [&](std::size_t i) {
        // Capping at half an edge keeps the curves of two neighbouring corners from overlapping.
        // For the forward chevron's tip at (15.25, 12) with radius 0.4, the curve runs from about
        // (14.97, 11.72) to (14.97, 12.28).
        const QPointF vertex = at(i);
        const QPointF previous = at(i + n - 1);
        const QPointF next = at(i + 1);
        const double radius = m_points[i % n].radius;
        return std::pair{
            toward(vertex, previous, std::min(radius, distanceBetween(previous, vertex) / 2)),
            toward(vertex, next, std::min(radius, distanceBetween(next, vertex) / 2))};
    };
    // A closed outline starts where corner 0 ends; the loop then runs to i = n, which wraps to
    // corner 0 and rounds it last, ending at this same point.
    path.moveTo(m_closed ? corner(0).second : at(0));
    const std::size_t last = m_closed ? n : n - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        if (!m_closed && i == n - 1) {
            path.lineTo(at(i));
            break;
        }
        const auto [entry, exit] = corner(i);
        path.lineTo(entry);
        path.quadTo(at(i), exit);
    }
    if (m_closed)
        path.closeSubpath();
    return path;
}

QPainterPath GlyphCircle::path() const
{
    QPainterPath path;
    path.addEllipse(QPointF(m_x, m_y), m_radius, m_radius);
    return path;
}

QPainterPath GlyphOval::path() const
{
    QPainterPath path;
    path.addEllipse(m_bounds);
    return path;
}

QPainterPath GlyphBox::path() const
{
    return toolkit::roundedPath(m_bounds, toolkit::BorderRadius::circular(m_radius),
                                toolkit::CornerStyle::Superellipse);
}

QPainterPath GlyphArc::path() const
{
    QPainterPath path;
    const QRectF bounds(m_x - m_radius, m_y - m_radius, 2 * m_radius, 2 * m_radius);
    // Qt measures degrees counter-clockwise with y up; the grid turns clockwise with y down.
    const double start = -m_startAngle * 180.0 / std::numbers::pi;
    const double sweep = -m_sweepAngle * 180.0 / std::numbers::pi;
    path.arcMoveTo(bounds, start);
    path.arcTo(bounds, start, sweep);
    return path;
}

QPainterPath GlyphLink::path() const
{
    // The node's radius plus a gap of 1.8.
    constexpr double kShortening = 4.2;
    QPainterPath path;
    path.moveTo(toward(m_from, m_to, kShortening));
    path.lineTo(toward(m_to, m_from, kShortening));
    return path;
}

QPainterPath GlyphPath::path() const
{
    if (!m_path) {
        ++m_parses;
        PathBuilder builder;
        (void)parsePathData(m_data, builder);
        m_path = std::move(builder.path);
    }
    return *m_path;
}

GlyphVertex rotatedVertex(QPointF point, double angle)
{
    // With y down, a positive angle turns clockwise on screen: (12, 2) turned by π/2 becomes (22,
    // 12).
    const double dx = point.x() - 12;
    const double dy = point.y() - 12;
    return {dx * std::cos(angle) - dy * std::sin(angle) + 12,
            dx * std::sin(angle) + dy * std::cos(angle) + 12, 1.2};
}

const GlyphPtr& checkGlyph()
{
    static const GlyphPtr kCheck = std::make_shared<const Glyph>(Glyph{
        {std::make_shared<GlyphPolyline>(
            GlyphRole::Line, std::vector<GlyphVertex>{{4.8, 12.5}, {9.6, 17.3}, {19.4, 6.7}})},
        false});
    return kCheck;
}

const GlyphPtr& chevronForwardGlyph()
{
    static const GlyphPtr kChevron = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphPolyline>(
                  GlyphRole::Line,
                  std::vector<GlyphVertex>{{8.75, 5.5}, {15.25, 12.0, 0.4}, {8.75, 18.5}})},
              true});
    return kChevron;
}

const GlyphPtr& chevronDownGlyph()
{
    static const GlyphPtr kChevron = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphPolyline>(
                  GlyphRole::Line,
                  std::vector<GlyphVertex>{{5.5, 8.75}, {12.0, 15.25, 0.4}, {18.5, 8.75}})},
              false});
    return kChevron;
}

} // namespace lumiq
