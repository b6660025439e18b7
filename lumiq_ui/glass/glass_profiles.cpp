/*
 * Turns a pane's corners, outline, goo boxes and rim into flat arrays of doubles. For a corner,
 * the ratio of extent to radius selects a superellipse exponent from a table, and from that come
 * the point where the curve begins and the circle that completes it; the pane block and the goo
 * block both store such joints. The edge profile instead measures a path by direction, and the rim
 * block pairs angular stops with rings. Values sit at fixed offsets, so whatever reads a block
 * must change together with the code that fills it.
 */
#include "lumiq_ui/glass/glass_profiles.h"

#include "lumiq_ui/glass/liquid_glass_rim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumiq {

namespace {

// Rows must ascend by ratio, since the lookup stops at the first interval that fits. The curve
// starts at 1 − 1 ÷ k of the half extent: about 0.117 for the first row.
struct JointRow {
    double ratio;
    double n;
    double k;
};

// Superellipse exponents fitted to corners that flow into their edges without a visible joint,
// by the ratio of the pane's extent to the corner radius.
constexpr std::array<JointRow, 11> kJointRows{{{2.0, 2.0, 1.13276676},
                                               {2.1, 2.18349805, 1.20311921},
                                               {2.2, 2.33888662, 1.28698796},
                                               {2.3, 2.48660575, 1.36351941},
                                               {2.4, 2.62226596, 1.44717976},
                                               {2.5, 2.7514899, 1.53385819},
                                               {3.0, 3.36298265, 1.98288283},
                                               {3.5, 4.08649929, 2.23811846},
                                               {4.0, 4.85481134, 2.47563463},
                                               {4.5, 5.62945551, 2.72948597},
                                               {5.0, 6.43023796, 2.98020421}}};

// 1 − 1 ÷ √2: how far a circular corner's midpoint sits inside the corner of its square.
constexpr double kCornerInset = 0.2928932188134524;
constexpr double kJointRadiusFloor = 0.001;
// Four samples for each of the profile's 64 directions, so that even a tiny contour is followed
// closely.
constexpr int kMinSegmentsPerContour = 256;
constexpr double kParallelEpsilon = 1e-9;

double length(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

// The polyline's length and the point at a distance along it.
struct Polyline {
    // Keeps a reference, so the polygon must outlive this object. Each cumulative entry is the
    // distance from the first point to the point of the same index, beginning with 0.
    explicit Polyline(const QPolygonF& points) : points(points)
    {
        cumulative.reserve(std::size_t(points.size()));
        double total = 0.0;
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (i > 0)
                total += length(points[i] - points[i - 1]);
            cumulative.push_back(total);
        }
    }

    [[nodiscard]] double total() const { return cumulative.empty() ? 0.0 : cumulative.back(); }

    // The cursor only moves forward, which makes a full sweep linear, so distances must be asked
    // for in ascending order. A distance that rounding pushes past the end gives the last point,
    // and repeated points, whose span is zero, do not divide by it.
    [[nodiscard]] QPointF at(double distance)
    {
        while (cursor + 1 < cumulative.size() && cumulative[cursor + 1] < distance)
            ++cursor;
        if (cursor + 1 >= cumulative.size())
            return points.back();
        const double span = cumulative[cursor + 1] - cumulative[cursor];
        const double t = span > 0 ? (distance - cumulative[cursor]) / span : 0.0;
        return points[qsizetype(cursor)] +
               (points[qsizetype(cursor) + 1] - points[qsizetype(cursor)]) * t;
    }

    const QPolygonF& points;
    std::vector<double> cumulative;
    std::size_t cursor = 0;
};

void writeJoint(double* into, const CornerJoint& joint)
{
    into[0] = joint.n;
    into[1] = joint.joint.x();
    into[2] = joint.joint.y();
    into[3] = joint.radius;
}

} // namespace

JointExponent jointExponentFor(double ratio)
{
    const JointRow& last = kJointRows.back();
    // Continues in a straight line from the last row: a ratio of 6 is 1 beyond it, giving n ≈
    // 7.99, k ≈ 3.503 and v ≈ 0.715.
    if (ratio > last.ratio) {
        const double beyond = ratio - last.ratio;
        return {last.n + 1.559599389 * beyond, 1 - 1 / (last.k + 0.522807185 * beyond)};
    }
    std::size_t i = 0;
    // Stops at the last but one row so that a next row exists. A ratio of 2.75 lands between 2.5
    // and 3.0 with t = 0.5 and n ≈ 3.057.
    while (i < kJointRows.size() - 2 && ratio > kJointRows[i + 1].ratio)
        ++i;
    const JointRow& from = kJointRows[i];
    const JointRow& to = kJointRows[i + 1];
    // Held at the first row below it, never extrapolated downwards.
    const double t = std::max(0.0, (ratio - from.ratio) / (to.ratio - from.ratio));
    const double k = from.k + (to.k - from.k) * t;
    return {from.n + (to.n - from.n) * t, 1 - 1 / k};
}

CornerJoint cornerJoint(double a, double r)
{
    // Written as a negation so that a NaN radius also yields the zero joint; past this point the
    // radius is a divisor.
    if (!(r > kJointRadiusFloor))
        return {};
    const auto [n, v] = jointExponentFor(2 * a / r);
    // Solves xⁿ + yⁿ = 1 for y at x = v, which puts the joint on the superellipse scaled by the
    // half extent.
    const double f = std::pow(1 - std::pow(v, n), 1 / n);
    const QPointF joint(v * a, f * a);
    // The steepness of the superellipse at the joint; it fixes the normal there, used for the
    // radius below.
    const double h = std::pow(v / f, n - 1);
    // Where a plain circular corner crosses the diagonal: for a = 50 and r = 20 about 44.14 on
    // both axes.
    const double q = a - r * kCornerInset;
    const QPointF d = QPointF(q, q) - joint;
    // The distance along the diagonal from that point to where the normal at the joint meets it.
    const double radius = (q - (v * a - f * a * h) / (1 - h)) * std::numbers::sqrt2;
    const double dd = d.x() * d.x() + d.y() * d.y();
    // The circle passes through both the joint and the diagonal point, so its centre lies on the
    // perpendicular through the middle of their chord, on the side towards the pane's centre. The
    // clamp keeps rounding from putting a negative number under the root.
    const double m = std::max(0.0, radius * radius - dd / 4);
    QPointF center = (joint + QPointF(q, q)) / 2;
    if (dd > 0)
        center += QPointF(d.y(), -d.x()) / std::sqrt(dd) * std::sqrt(m);
    return {center, joint, n, radius};
}

CornerJointBlock cornerJointBlock(const toolkit::BorderRadius& radius, QSizeF size)
{
    CornerJointBlock block{};
    const double corners[] = {radius.topLeft, radius.topRight, radius.bottomRight,
                              radius.bottomLeft};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const CornerJoint x = cornerJoint(size.width() / 2, corners[corner]);
        const CornerJoint y = cornerJoint(size.height() / 2, corners[corner]);
        // Horizontal joint, vertical joint, then the centres of both; the bottom-right corner,
        // index 2, starts at 24. A square corner leaves its twelve values zero.
        double* entry = block.data() + corner * 12;
        writeJoint(entry, x);
        writeJoint(entry + 4, y);
        entry[8] = x.center.x();
        entry[9] = x.center.y();
        entry[10] = y.center.x();
        entry[11] = y.center.y();
    }
    return block;
}

EdgeProfile edgeProfile(const QPainterPath& path, QPointF center)
{
    constexpr int kBins = 64;
    constexpr double kBin = 2 * std::numbers::pi / kBins;
    EdgeProfile profile{};
    for (const QPolygonF& contour : path.toSubpathPolygons()) {
        if (contour.size() < 2)
            continue;
        Polyline line(contour);
        const double total = line.total();
        // Steps are at most one unit long, and shorter where the minimum count applies.
        const int segments = std::max(int(std::ceil(total)), kMinSegmentsPerContour);
        QPointF previous = line.at(0) - center;
        for (int i = 1; i <= segments; ++i) {
            const QPointF next = line.at(i * total / segments) - center;
            const double a = std::atan2(previous.y(), previous.x());
            // Takes the shorter way round, so a step from 179° to −179° turns by 2° and not by
            // 358°.
            const double b =
                a + std::remainder(std::atan2(next.y(), next.x()) - a, 2 * std::numbers::pi);
            const QPointF d = next - previous;
            // Only directions between the two ends of the step are touched; a short step often has
            // none, and the loop is then empty.
            const int first = int(std::ceil(std::min(a, b) / kBin));
            const int last = int(std::floor(std::max(a, b) / kBin));
            for (int bin = first; bin <= last; ++bin) {
                const double theta = bin * kBin;
                // Intersects the ray from the centre with the step's line by cross products. When
                // the two are nearly parallel the quotient would blow up, so the farther end is
                // used.
                const double denominator = std::cos(theta) * d.y() - std::sin(theta) * d.x();
                const double distance =
                    std::abs(denominator) >= kParallelEpsilon
                        ? (previous.x() * d.y() - previous.y() * d.x()) / denominator
                        : std::max(length(previous), length(next));
                // The unwrapped angle can leave the range of bins at either side; −3, for
                // instance, wraps to 61. If the outline crosses a direction more than once, the
                // crossing met last stays.
                profile[std::size_t(((bin % kBins) + kBins) % kBins)] = distance;
            }
            previous = next;
        }
    }
    return profile;
}

GooBlock gooBlock(const LiquidGlassGoo& goo)
{
    constexpr std::size_t kSlots = 6;
    // Six boxes of four values come first, then the box count at 24, five joins from 25, the morph
    // at 30, six joints from 32 and their centres from 56. Index 31 and unused slots stay zero.
    GooBlock block{};
    const std::size_t used = std::min(goo.boxes.size(), kSlots);
    for (std::size_t slot = 0; slot < used; ++slot) {
        const QRectF& box = goo.boxes[slot];
        block[slot * 4] = box.center().x();
        block[slot * 4 + 1] = box.center().y();
        block[slot * 4 + 2] = box.width() / 2;
        block[slot * 4 + 3] = box.height() / 2;
    }
    block[24] = double(goo.boxes.size());
    // A join belongs to the later of its two boxes, so the first join goes to slot 1 and slot 0
    // has none.
    for (std::size_t slot = 1; slot < kSlots; ++slot)
        if (slot < used && slot - 1 < goo.joins.size())
            block[24 + slot] = goo.joins[slot - 1];
    block[30] = goo.morph.value_or(0.0);
    for (std::size_t slot = 0; slot < used; ++slot) {
        const double w = std::abs(goo.boxes[slot].width());
        const double h = std::abs(goo.boxes[slot].height());
        // Half the shorter side is the radius, so the ends are fully round: a box of 100 by 40 has
        // a ratio of 5, a square one of 2, the table's first row.
        const CornerJoint joint = cornerJoint(std::max(w, h) / 2, std::min(w, h) / 2);
        writeJoint(block.data() + 32 + slot * 4, joint);
        block[56 + slot * 2] = joint.center.x();
        block[56 + slot * 2 + 1] = joint.center.y();
    }
    return block;
}

std::array<RimAngleStop, 8> rimAngleStops(QSizeF size, double radius)
{
    const double halfWidth = size.width() / 2;
    const double halfHeight = size.height() / 2;
    // The size must not be negative, as std::clamp needs its upper bound to be no less than its
    // lower.
    const double r = std::clamp(radius, 0.0, std::min(halfWidth, halfHeight));
    std::array<RimAngleStop, 8> stops{};
    stops[0] = {0.0, 1.0};
    for (std::size_t i = 0; i < kRimAngles.size(); ++i) {
        const double c = std::min(kRimAngles[i].along * r, halfWidth);
        const double e = std::min(kRimAngles[i].down * r, halfHeight);
        // Limiting both offsets to the half size keeps a stop from passing the middle of an edge,
        // and the maximum with the stop before keeps the angles from decreasing. For 100 by 100
        // and radius 20 the first offset is 30.6 and the angle atan2(19.4, 50) ≈ 0.37.
        const double angle = std::max(std::atan2(halfWidth - c, halfHeight - e), stops[i].angle);
        stops[i + 1] = {angle, kRimAngles[i].lit};
    }
    stops[7] = {std::numbers::pi / 2, 0.0};
    return stops;
}

RimLightBlock rimLightBlock(const LiquidGlassRim& rim, QSizeF size, double radius)
{
    RimLightBlock block{};
    const auto stops = rimAngleStops(size, radius);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        block[i] = stops[i].angle;
        block[8 + i] = stops[i].lit * rim.shine;
    }
    for (std::size_t i = 0; i < 12; ++i) {
        // Twelve slots hold nine rings. The last three repeat the ninth ring's inner end, 13 ÷ 3 +
        // 2 ÷ 3 = 5, with no light, so the depths never step back.
        const RimRing& ring = kRimRings[std::min(i, kRimRings.size() - 1)];
        block[16 + i] = ring.depth + ring.width;
        block[28 + i] = i < kRimRings.size() ? ring.lit : 0.0;
    }
    return block;
}

} // namespace lumiq
