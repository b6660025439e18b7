/*
 * Finds the widest part of an outline, along one axis, that only lines parallel to that axis pass
 * through, and rebuilds a path with its points moved. straightBlockers turns the elements into
 * spans that may overlap and come in no order. widestStretch sorts those and picks the widest gap
 * between them. withPointsAt then copies a path with points the caller supplies, such as ones
 * shifted to take a stretch out.
 */
#include "toolkit/painting/straight_stretches.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

std::vector<BlockedSpan> straightBlockers(const std::vector<QPointF>& points,
                                          const std::vector<QPainterPath::ElementType>& types,
                                          bool horizontal, double reach)
{
    const auto along = [horizontal](QPointF p) { return horizontal ? p.x() : p.y(); };
    const auto across = [horizontal](QPointF p) { return horizontal ? p.y() : p.x(); };
    std::vector<BlockedSpan> spans;
    spans.reserve(points.size() + 4);
    const auto line = [&](QPointF from, QPointF to) {
        // The comparison is exact, so a line even slightly off the axis blocks its whole length. A
        // level line from 10 to 90 with a reach of 2 blocks 8 to 12 and 88 to 92, leaving 12 to 88
        // open.
        if (across(from) == across(to)) {
            spans.push_back({along(from) - reach, along(from) + reach});
            spans.push_back({along(to) - reach, along(to) + reach});
        } else {
            spans.push_back({std::min(along(from), along(to)) - reach,
                             std::max(along(from), along(to)) + reach});
        }
    };
    // A fill closes every subpath; a stroke's open ends are caps, covered by the same span.
    std::optional<QPointF> start;
    QPointF current;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        switch (types[i]) {
        case QPainterPath::MoveToElement:
            if (start)
                line(current, *start);
            start = current = points[i];
            break;
        case QPainterPath::LineToElement:
            line(current, points[i]);
            current = points[i];
            break;
        case QPainterPath::CurveToElement: {
            double lo = along(current);
            double hi = lo;
            // A cubic stays within the hull of its start, two control points and end, so their
            // extent covers the curve, perhaps with some excess.
            for (std::size_t k = i; k < std::min(i + 3, count); ++k) {
                lo = std::min(lo, along(points[k]));
                hi = std::max(hi, along(points[k]));
            }
            spans.push_back({lo - reach, hi + reach});
            current = points[std::min(i + 2, count - 1)];
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (start)
        line(current, *start);
    return spans;
}

std::optional<std::pair<int, int>> widestStretch(std::vector<BlockedSpan> spans, int least)
{
    if (spans.empty())
        return std::nullopt;
    std::sort(spans.begin(), spans.end(),
              [](const BlockedSpan& a, const BlockedSpan& b) { return a.lo < b.lo; });
    // Starting at the first span's end leaves out the space before it; the space after the last
    // span is not considered either.
    double cursor = spans.front().hi;
    double bestLo = 0;
    double bestHi = 0;
    for (const BlockedSpan& span : spans) {
        if (span.lo > cursor && span.lo - cursor > bestHi - bestLo) {
            bestLo = cursor;
            bestHi = span.lo;
        }
        // The furthest end so far is kept because spans can nest: after 0 to 50 and 10 to 20, a
        // span at 60 leaves a gap from 50, not 20.
        cursor = std::max(cursor, span.hi);
    }
    // A gap from 12 to 88 gives 13 and 86. Without a gap both bounds stay 0, giving 1 and -2,
    // which fails for a `least` of zero or more.
    const int first = int(std::ceil(bestLo)) + 1;
    const int last = int(std::floor(bestHi)) - 2;
    if (last - first < least)
        return std::nullopt;
    return std::pair{first, last};
}

QPainterPath withPointsAt(const QPainterPath& path, const std::function<QPointF(int)>& pointAt)
{
    QPainterPath moved;
    moved.setFillRule(path.fillRule());
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        switch (path.elementAt(i).type) {
        case QPainterPath::MoveToElement:
            moved.moveTo(pointAt(i));
            break;
        case QPainterPath::LineToElement:
            moved.lineTo(pointAt(i));
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < count) {
                moved.cubicTo(pointAt(i), pointAt(i + 1), pointAt(i + 2));
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return moved;
}

} // namespace toolkit
