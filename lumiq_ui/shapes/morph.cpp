/*
 * Cuts two outlines at matching places so that they can be blended cubic by cubic. The constructor
 * measures both, matches their corners, rotates the end outline to line up with the start, then
 * walks them in step and stores the pairs. The pairs hold cubics by value, so drawing a frame
 * needs neither polygon.
 */
#include "lumiq_ui/shapes/morph.h"

#include "lumiq_ui/shapes/feature_mapping.h"
#include "lumiq_ui/shapes/polygon_measure.h"
#include "lumiq_ui/shapes/rounded_polygon.h"

#include <QPainterPath>

#include <optional>

namespace lumiq::shapes {
namespace {

// Below this a segment end counts as reached, so no sliver is cut off.
constexpr double kCutEpsilon = 1e-6;

} // namespace

Morph::Morph(const RoundedPolygon& start, const RoundedPolygon& end)
{
    const MeasuredPolygon measuredStart = MeasuredPolygon::measure(start);
    MeasuredPolygon measuredEnd = MeasuredPolygon::measure(end);
    const DoubleMapper mapper = matchCorners(measuredStart.features(), measuredEnd.features());
    // Both outlines then start at corresponding points.
    const double cut = mapper.map(0.0);
    measuredEnd = measuredEnd.rotatedTo(cut);

    // b1 and b2 are the pieces still to be paired, while i1 and i2 point at the cubics after them.
    // Each outline must have at least one cubic.
    std::optional<MeasuredCubic> b1 = measuredStart[0];
    std::optional<MeasuredCubic> b2 = measuredEnd[0];
    std::size_t i1 = 1;
    std::size_t i2 = 1;
    const auto next = [](const MeasuredPolygon& polygon, std::size_t& index) {
        const MeasuredCubic* cubic = polygon.at(index++);
        return cubic ? std::optional<MeasuredCubic>(*cubic) : std::nullopt;
    };
    while (b1 && b2) {
        // Both ends are compared on the start outline's scale, so b2's end has the cut added back
        // before the inverse mapping. The last cubics count as ending at exactly 1, which lets
        // both walks finish together despite rounding.
        const double e1 = i1 == measuredStart.size() ? 1.0 : b1->endOutlineProgress();
        const double e2 = i2 == measuredEnd.size()
                              ? 1.0
                              : mapper.inverseMap(positiveFraction(b2->endOutlineProgress() + cut));
        const double e = std::min(e1, e2);

        std::optional<MeasuredCubic> segment1;
        // The piece that reaches further is cut and its rest waits for the next round. With e1 =
        // 0.25 and e2 = 0.4, b1 is used whole and b2 is split at the place matching 0.25.
        if (e1 > e + kCutEpsilon) {
            auto [first, second] = b1->cutAt(e);
            segment1 = first;
            b1 = second;
        } else {
            segment1 = b1;
            b1 = next(measuredStart, i1);
        }
        std::optional<MeasuredCubic> segment2;
        if (e2 > e + kCutEpsilon) {
            // Here e goes the other way, from the start scale to that of the rotated end outline.
            auto [first, second] = b2->cutAt(positiveFraction(mapper.map(e) - cut));
            segment2 = first;
            b2 = second;
        } else {
            segment2 = b2;
            b2 = next(measuredEnd, i2);
        }
        m_pairs.emplace_back(segment1->cubic(), segment2->cubic());
    }
}

std::vector<Cubic> Morph::cubicsAt(double progress) const
{
    std::vector<Cubic> cubics;
    cubics.reserve(m_pairs.size());
    for (const auto& [a, b] : m_pairs) {
        std::array<double, 8> coords{};
        for (std::size_t i = 0; i < 8; ++i)
            coords[i] = a.coords()[i] * (1 - progress) + b.coords()[i] * progress;
        cubics.emplace_back(coords);
    }
    // The last segment ends exactly where the first starts, so the outline closes.
    if (!cubics.empty())
        cubics.back() = cubics.back().withEnd(cubics.front().start());
    return cubics;
}

QPainterPath Morph::pathAt(double progress) const
{
    return cubicsToPath(cubicsAt(progress));
}

} // namespace lumiq::shapes
