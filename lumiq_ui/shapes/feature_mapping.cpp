/*
 * Decides which corner of one outline corresponds to which corner of another. All pairs of equal
 * convexity become candidates, are sorted by distance and are offered in that order to a helper
 * that accepts or refuses each for good. The accepted progress pairs, ordered by start progress,
 * then fix the DoubleMapper.
 */
#include "lumiq_ui/shapes/feature_mapping.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace lumiq::shapes {
namespace {

// A candidate pairing: squared distance between the corners' representative points.
struct DistanceVertex {
    double distance;
    const ProgressableFeature* from;
    const ProgressableFeature* to;
};

// The midpoint between the corner's two ends, which for a rounded corner lies off the curve, on
// the chord. The feature must hold at least one cubic.
Point representativePoint(const Feature& feature)
{
    const Point start = feature.cubics().front().start();
    const Point end = feature.cubics().back().end();
    return (start + end) / 2;
}

// Collects pairs greedily, keeping them sorted by start progress so that the neighbours of a new
// pair are found by index. Corners are recognised by address, so the feature lists must stay in
// place while it runs.
class MappingHelper {
public:
    void tryAdd(const ProgressableFeature& from, const ProgressableFeature& to)
    {
        if (m_usedFrom.contains(&from) || m_usedTo.contains(&to))
            return;
        const std::size_t index = insertionIndex(from.progress);
        const std::size_t n = m_pairs.size();
        if (n >= 1) {
            // Neighbours wrap round: with three pairs and index 0, they are pairs 2 and 0. Given
            // (0.1, 0.2) and (0.6, 0.7), a start of 0.3 gets index 1, so a target of 0.5 fits
            // between 0.2 and 0.7 while 0.9 is refused.
            const auto& before = m_pairs[(index + n - 1) % n];
            const auto& after = m_pairs[index % n];
            if (progressGap(from.progress, before.first) < kProgressEpsilon ||
                progressGap(from.progress, after.first) < kProgressEpsilon ||
                progressGap(to.progress, before.second) < kProgressEpsilon ||
                progressGap(to.progress, after.second) < kProgressEpsilon)
                return;
            // Pairings never cross.
            if (n >= 2 && !isProgressBetween(to.progress, before.second, after.second))
                return;
        }
        m_pairs.insert(m_pairs.begin() + std::ptrdiff_t(index), {from.progress, to.progress});
        m_usedFrom.insert(&from);
        m_usedTo.insert(&to);
    }

    [[nodiscard]] const std::vector<std::pair<double, double>>& pairs() const { return m_pairs; }

private:
    [[nodiscard]] std::size_t insertionIndex(double key) const
    {
        std::size_t low = 0;
        std::size_t high = m_pairs.size();
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const double probed = m_pairs[middle].first;
            // Equality here means two different start corners share a progress, as tryAdd has
            // already turned away a corner in use.
            if (probed == key)
                throw std::logic_error("There can't be two features with the same progress.");
            if (probed < key)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

    std::vector<std::pair<double, double>> m_pairs;
    std::set<const ProgressableFeature*> m_usedFrom;
    std::set<const ProgressableFeature*> m_usedTo;
};

std::vector<const ProgressableFeature*> cornersOf(const std::vector<ProgressableFeature>& features)
{
    std::vector<const ProgressableFeature*> corners;
    for (const ProgressableFeature& feature : features) {
        if (feature.feature->isCorner())
            corners.push_back(&feature);
    }
    return corners;
}

} // namespace

DoubleMapper matchCorners(const std::vector<ProgressableFeature>& start,
                          const std::vector<ProgressableFeature>& end)
{
    std::vector<DistanceVertex> candidates;
    for (const ProgressableFeature* from : cornersOf(start)) {
        for (const ProgressableFeature* to : cornersOf(end)) {
            // A convex corner never travels to a concave one.
            if (from->feature->convex() != to->feature->convex())
                continue;
            const Point d = representativePoint(*to->feature) - representativePoint(*from->feature);
            candidates.push_back({d.x * d.x + d.y * d.y, from, to});
        }
    }
    // Order matters: an accepted pair is never undone, so the closest corners must be offered
    // first and the distant ones fit around them.
    std::sort(
        candidates.begin(), candidates.end(),
        [](const DistanceVertex& a, const DistanceVertex& b) { return a.distance < b.distance; });

    // With no corners to match, two fixed points make the mapping the identity.
    if (candidates.empty())
        return DoubleMapper({{0.0, 0.0}, {0.5, 0.5}});
    // A second pair half an outline away turns the mapping into a plain shift. For 0.7 and 0.1 it
    // is (0.2, 0.6), so every progress moves on by 0.4, wrapping at 1.
    if (candidates.size() == 1) {
        const double p1 = candidates[0].from->progress;
        const double p2 = candidates[0].to->progress;
        return DoubleMapper({{p1, p2}, {positiveFraction(p1 + 0.5), positiveFraction(p2 + 0.5)}});
    }
    MappingHelper helper;
    for (const DistanceVertex& candidate : candidates)
        helper.tryAdd(*candidate.from, *candidate.to);
    return DoubleMapper(helper.pairs());
}

} // namespace lumiq::shapes
