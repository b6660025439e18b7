/*
 * Builds the outline of a box and a pill melting together. When neither shape swallows the other,
 * rays from the pill's centre trace the edge of their smooth union near the box, and the resulting
 * fans are united with the two exact outlines. The tracer works in a fixed order: a sparse cast,
 * refinement between neighbouring rays, then grouping of the rays that end near the box. It keeps
 * its results in members, so one tracer serves one trace.
 */
#include "lumiq_ui/goo/goo_morph.h"

#include "lumiq_ui/goo/goo_field.h"

#include "toolkit/painting/rounded_path.h"

#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace lumiq {
namespace {

// Keeps a ray moving where the distance bound shrinks towards 0 near an edge.
constexpr double kMinimumStep = 0.5;
// Four halvings narrow the bracket to a sixteenth: a step of 0.5 leaves about 0.03.
constexpr int kEdgeBisections = 4;

// Where a ray ends relative to the box, with the blend as the margin on both sides of its edge.
// With a blend of 10, a distance of -12 is Deep, 3 is Flowing and 10 is Clear.
enum class Reach { Deep, Flowing, Clear };

std::array<QPointF, 4> cornersOf(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
}

double pillRadius(const QRectF& rect)
{
    return std::min(rect.width(), rect.height()) / 2;
}

double longerSide(const QRectF& rect)
{
    return std::max(rect.width(), rect.height());
}

// Distance of p from the line through a and b; from a when the two coincide.
double distanceFromLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // The ends of a run coincide when all rays end near the box, since such a run starts and
    // finishes on the same sample.
    if (length == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs(d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x())) / length;
}

// Marks in `kept` the points between `first` and `last` that the outline needs: the point farthest
// from the chord is kept if it strays beyond the tolerance, and both halves are then treated
// alike. The caller marks the two ends.
void simplify(const std::vector<QPointF>& points, std::size_t first, std::size_t last,
              double tolerance, std::vector<bool>& kept)
{
    if (last <= first + 1)
        return;
    double farthest = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = distanceFromLine(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            at = i;
        }
    }
    if (farthest <= tolerance)
        return;
    kept[at] = true;
    simplify(points, first, at, tolerance, kept);
    simplify(points, at, last, tolerance, kept);
}

std::vector<QPointF> simplified(const std::vector<QPointF>& points, double tolerance)
{
    if (points.size() < 3)
        return points;
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    simplify(points, 0, points.size() - 1, tolerance, kept);
    std::vector<QPointF> result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept[i])
            result.push_back(points[i]);
    }
    return result;
}

// Rays from the pill's centre that march out through the smooth union of box and pill; where a
// ray ends near the box's edge, the neck bulges. Only every fourth ray is cast at first, the
// rest only where the class of the outline changes or it bends more than the tolerance.
class BridgeTracer {
public:
    BridgeTracer(const QRectF& box, const QRectF& pill, int samples, double radius, double blend,
                 double tolerance)
        : m_box(box), m_pill(pill), m_radius(radius), m_k(blend), m_tolerance(tolerance),
          m_n(samples), m_centre(pill.center()),
          m_limit(longerSide(pill) / 2 + longerSide(box) + blend), m_points(samples),
          m_values(samples, 0.0)
    {}

    [[nodiscard]] std::optional<QPainterPath> trace()
    {
        // Rays 0, 4, 8 and so on must all be cast before refining, because each span compares its
        // two ends. Indices beyond the last sample wrap round to the start.
        for (int j = 0; j < m_n; j += 4)
            cast(j);
        for (int j = 0; j < m_n; j += 4)
            refine(j, j + 4);

        std::vector<bool> near(m_n);
        // On the union's edge, a box distance of the blend or more means the box has no influence:
        // the edge is the pill's own and needs no neck.
        for (int i = 0; i < m_n; ++i)
            near[i] = m_values[i] < m_k;
        if (std::none_of(near.begin(), near.end(), [](bool b) { return b; }))
            return std::nullopt;

        // Starting at a sample that is not near keeps a run that crosses sample 0 in one piece.
        const auto farAt = std::find(near.begin(), near.end(), false);
        const int start = farAt == near.end() ? 0 : static_cast<int>(farAt - near.begin());
        std::vector<int> run;
        // The loop visits the starting sample twice. If that sample is far, the second visit
        // closes the last run; if all are near, it closes the ring.
        for (int i = 0; i <= m_n; ++i) {
            const int sample = (start + i) % m_n;
            if (near[sample]) {
                run.push_back(sample);
            } else {
                closeRun(run);
            }
        }
        closeRun(run);
        return m_path;
    }

private:
    [[nodiscard]] double boxDistance(QPointF p) const
    {
        return roundedBoxDistance(p, m_box, m_radius);
    }
    [[nodiscard]] double field(QPointF p) const
    {
        return smoothMin(boxDistance(p), pillDistance(p, m_pill), m_k);
    }
    [[nodiscard]] Reach classOf(double value) const
    {
        if (value < -m_k)
            return Reach::Deep;
        return value < m_k ? Reach::Flowing : Reach::Clear;
    }
    [[nodiscard]] Reach classAt(int index) const { return classOf(m_values[index % m_n]); }

    // Marches from the pill's centre to the edge of the smooth union and returns the last point
    // known to be inside. It stops early once Deep in the box, and at the limit if no edge was
    // met.
    [[nodiscard]] QPointF reach(QPointF direction) const
    {
        double s = 0;
        double inside = 0;
        while (s < m_limit) {
            const QPointF p = m_centre + direction * s;
            const double toBox = boxDistance(p);
            if (toBox < -m_k)
                return p;
            const double f = field(p);
            if (f >= 0) {
                double outside = s;
                for (int i = 0; i < kEdgeBisections; ++i) {
                    const double middle = (inside + outside) / 2;
                    if (field(m_centre + direction * middle) < 0)
                        inside = middle;
                    else
                        outside = middle;
                }
                return m_centre + direction * inside;
            }
            // Neither distance changes faster than the ray advances, so the smaller one can be
            // stepped without passing the union's edge or the start of the Deep zone. With f = -6,
            // a box distance of 1 and a blend of 4, the step is 5.
            const double step = std::max(kMinimumStep, std::min(-f, toBox + m_k));
            inside = s;
            s += step;
        }
        return m_centre + direction * inside;
    }

    void cast(int index)
    {
        const int i = index % m_n;
        const double angle = 2 * std::numbers::pi * i / m_n;
        const QPointF point = reach({std::cos(angle), std::sin(angle)});
        m_points[i] = point;
        m_values[i] = boxDistance(point);
    }

    // Gives the uncast samples between two rays the class of the first, so that they do not break
    // a run. Their points stay empty, and closeRun leaves them out.
    void skip(int a, int e)
    {
        for (int i = a + 1; i < e; ++i) {
            if (!m_points[i % m_n])
                m_values[i % m_n] = m_values[a % m_n];
        }
    }

    void refine(int a, int e)
    {
        if (e - a < 2)
            return;
        const Reach ends = classAt(a);
        const bool sameEnds = ends == classAt(e);
        // Two ends both Deep or both Clear lie on an outline that the box or the pill already
        // supplies, so the rays between them are not cast.
        if (sameEnds && ends != Reach::Flowing) {
            skip(a, e);
            return;
        }
        const int m = (a + e) / 2;
        cast(m);
        // The middle ray is already cast; when it lies close enough to the chord, the remaining
        // ones would add no visible bend. Otherwise a span from 0 to 4 is split at 2, and rays 1
        // and 3 may follow.
        if (sameEnds && classAt(m) == Reach::Flowing &&
            distanceFromLine(*m_points[m % m_n], *m_points[a % m_n], *m_points[e % m_n]) <=
                m_tolerance) {
            skip(a, e);
            return;
        }
        refine(a, m);
        refine(m, e);
    }

    // Turns one run of neighbouring samples into a closed fan around the pill's centre and empties
    // the run for the next. A single sample spans no area and is dropped.
    void closeRun(std::vector<int>& run)
    {
        if (run.size() >= 2) {
            std::vector<QPointF> points;
            for (std::size_t i = 0; i < run.size(); ++i) {
                const int sample = run[i];
                if (!m_points[sample])
                    continue;
                // Deep inside the box the outline is the box's own; such rays add nothing.
                const bool interior = i > 0 && i + 1 < run.size();
                if (interior && classAt(run[i - 1]) == Reach::Deep &&
                    classAt(sample) == Reach::Deep && classAt(run[i + 1]) == Reach::Deep)
                    continue;
                points.push_back(*m_points[sample]);
            }
            QPolygonF fan;
            fan << m_centre;
            for (const QPointF& point : simplified(points, m_tolerance))
                fan << point;
            // The polygon starts at the centre, so closing it returns there from the last edge
            // point.
            m_path.addPolygon(fan);
            m_path.closeSubpath();
        }
        run.clear();
    }

    QRectF m_box;
    QRectF m_pill;
    double m_radius;
    double m_k;
    double m_tolerance;
    int m_n;
    QPointF m_centre;
    double m_limit;
    // Indexed by sample; empty where no ray was cast.
    std::vector<std::optional<QPointF>> m_points;
    std::vector<double> m_values;
    QPainterPath m_path;
};

} // namespace

// Both counts divide by four, so the last span of the first pass ends exactly on ray 0, which is
// already cast.
GooTraceResolution gooTraceResolution(GooDetail detail)
{
    return detail == GooDetail::Coarse ? GooTraceResolution{64, 0.15}
                                       : GooTraceResolution{128, 0.05};
}

double gooGap(const QRectF& outer, const QRectF& inner, double radius, double neck)
{
    // The corner least far inside decides. With corner distances of -12 and -9 and a neck of 4,
    // the deepest value is -9 and the gap is 5.
    double deepest = -std::numeric_limits<double>::infinity();
    for (const QPointF& corner : cornersOf(inner))
        deepest = std::max(deepest, roundedBoxDistance(corner, outer, radius));
    return -deepest - neck;
}

std::optional<QPainterPath> gooBridge(const QRectF& box, const QRectF& pill, int samples,
                                      double radius, double neck, double tolerance)
{
    // A neck of 0 would divide by zero in smoothMin, and no samples would leave the index
    // arithmetic a modulus of 0.
    if (neck <= 0 || pill.isEmpty() || samples <= 0)
        return std::nullopt;
    return BridgeTracer(box, pill, samples, radius, neck, tolerance).trace();
}

QPainterPath gooMorphPath(const QRectF& box, const QRectF& pill, GooDetail detail, double radius,
                          double blend)
{
    QPainterPath boxPath = toolkit::roundedPath(box, toolkit::BorderRadius::circular(radius),
                                                toolkit::CornerStyle::Superellipse);
    QPainterPath pillPath =
        toolkit::roundedPath(pill, toolkit::BorderRadius::circular(pillRadius(pill)),
                             toolkit::CornerStyle::Superellipse);
    // The corners tested are those of the pill's rectangle, which stick out beyond the pill
    // itself, so the box stands alone only when there is room to spare.
    if (gooGap(box, pill, radius, blend) >= 0)
        return boxPath;
    if (gooGap(pill, box, pillRadius(pill), blend) >= 0)
        return pillPath;
    const GooTraceResolution resolution = gooTraceResolution(detail);
    QPainterPath both = boxPath;
    // The box and the pill may overlap inside this one path; winding fill keeps the overlap filled
    // when the bridge is united with it.
    both.setFillRule(Qt::WindingFill);
    both.addPath(pillPath);
    const auto bridge =
        gooBridge(box, pill, resolution.samples, radius, blend, resolution.tolerance);
    return bridge ? both.united(*bridge) : boxPath.united(pillPath);
}

} // namespace lumiq
