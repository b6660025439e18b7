/*
 * Measures a polygon's outline so that places on it can be named by their share of its length.
 * LengthMeasurer approximates curve lengths, measure turns their running sums into progress spans,
 * and rotatedTo moves the starting place. Both pass through the same constructor, which drops
 * negligible spans and makes the last one end at 1. Features are carried as pointers, so the
 * objects they point at must outlive the result.
 */
#include "lumiq_ui/shapes/polygon_measure.h"

#include "lumiq_ui/shapes/float_mapping.h"
#include "lumiq_ui/shapes/rounded_polygon.h"

#include <algorithm>
#include <stdexcept>

namespace lumiq::shapes {

// Adds three chords between the points at t = 0, 1/3, 2/3 and 1. This is exact for evenly spaced
// straight lines and slightly short for curves. parameterAt must use the same chords, or cuts
// would drift from the measured lengths.
double LengthMeasurer::lengthOf(const Cubic& cubic)
{
    double length = 0;
    Point previous = cubic.pointAt(0);
    for (int k = 1; k <= 3; ++k) {
        const Point next = cubic.pointAt(k / 3.0);
        length += (next - previous).length();
        previous = next;
    }
    return length;
}

double LengthMeasurer::parameterAt(const Cubic& cubic, double distance)
{
    if (distance <= 0)
        return 0.0;
    double remaining = distance;
    Point previous = cubic.pointAt(0);
    for (int k = 1; k <= 3; ++k) {
        const Point next = cubic.pointAt(k / 3.0);
        const double chord = (next - previous).length();
        // With three chords of length 2, a distance of 3 leaves 1 on the second chord, so the
        // result is 2/3 - (1 - 1/2) / 3 = 0.5.
        if (chord >= remaining)
            return k / 3.0 - (1 - remaining / chord) / 3.0;
        remaining -= chord;
        previous = next;
    }
    // Reached when the distance exceeds the chords' sum, for instance through rounding.
    return 1.0;
}

// The size is measured from m_cubic, which must therefore be declared before it, as members are
// initialised in declaration order.
MeasuredCubic::MeasuredCubic(Cubic cubic, double startOutlineProgress, double endOutlineProgress)
    : m_cubic(std::move(cubic)), m_start(startOutlineProgress), m_end(endOutlineProgress),
      m_measuredSize(LengthMeasurer::lengthOf(m_cubic))
{}

std::pair<MeasuredCubic, MeasuredCubic> MeasuredCubic::cutAt(double progress) const
{
    // Progress outside the span is pulled to its nearer end. In a span from 0.2 to 0.6, a cut at
    // 0.3 lies a quarter of the measured size along the cubic.
    const double bounded = std::clamp(progress, m_start, m_end);
    const double t = LengthMeasurer::parameterAt(m_cubic, (bounded - m_start) / (m_end - m_start) *
                                                              m_measuredSize);
    if (t < 0 || t > 1)
        throw std::invalid_argument("Cubic cut point is expected to be between 0 and 1.");
    const auto [first, second] = m_cubic.splitAt(t);
    return {MeasuredCubic(first, m_start, bounded), MeasuredCubic(second, bounded, m_end)};
}

void MeasuredCubic::extendToEnd()
{
    if (m_start > 1.0)
        throw std::invalid_argument(
            "endOutlineProgress is expected to be equal or greater than startOutlineProgress");
    m_end = 1.0;
}

MeasuredPolygon::MeasuredPolygon(const std::vector<Cubic>& cubics,
                                 const std::vector<double>& progress,
                                 std::vector<ProgressableFeature> features)
    : m_features(std::move(features))
{
    // Spans too short to matter are dropped; the next kept cubic takes them over.
    double start = 0.0;
    // Cubic i covers progress[i] to progress[i + 1], so the progress list needs one entry more
    // than the cubics.
    for (std::size_t i = 0; i < cubics.size(); ++i) {
        // Leaving start alone closes the gap. A sharp corner's zero-length cubic disappears here,
        // while its feature stays in m_features and can still be matched.
        if (progress[i + 1] - progress[i] <= kProgressEpsilon)
            continue;
        m_cubics.emplace_back(cubics[i], start, progress[i + 1]);
        start = progress[i + 1];
    }
    // A dropped final span or rounding could leave the outline ending short of 1.
    if (!m_cubics.empty())
        m_cubics.back().extendToEnd();
}

MeasuredPolygon MeasuredPolygon::measure(const RoundedPolygon& polygon)
{
    std::vector<Cubic> cubics;
    std::vector<std::pair<const Feature*, std::size_t>> corners;
    for (const Feature& feature : polygon.features()) {
        // The index names the corner's middle cubic: the second of three when rounded, the only
        // one when sharp.
        if (feature.isCorner())
            corners.emplace_back(&feature, cubics.size() + feature.cubics().size() / 2);
        cubics.insert(cubics.end(), feature.cubics().begin(), feature.cubics().end());
    }
    std::vector<double> lengths = {0.0};
    for (const Cubic& cubic : cubics) {
        const double length = LengthMeasurer::lengthOf(cubic);
        if (length < 0)
            throw std::logic_error("Measured cubic is expected to be greater or equal to zero");
        lengths.push_back(lengths.back() + length);
    }
    // Lengths 1, 1 and 2 give the sums 0, 1, 2, 4 and the progress 0, 0.25, 0.5, 1. The total must
    // not be zero, as it is the divisor.
    const double total = lengths.back();
    std::vector<double> progress;
    progress.reserve(lengths.size());
    for (double length : lengths)
        progress.push_back(length / total);

    std::vector<ProgressableFeature> features;
    for (const auto& [feature, index] : corners) {
        // The corner sits at the middle of that cubic's span, brought into the range DoubleMapper
        // accepts.
        features.push_back(
            {positiveFraction((progress[index] + progress[index + 1]) / 2), feature});
    }
    return MeasuredPolygon(cubics, progress, std::move(features));
}

MeasuredPolygon MeasuredPolygon::rotatedTo(double cutProgress) const
{
    if (cutProgress < 0 || cutProgress > 1)
        throw std::invalid_argument("Cutting point is expected to be between 0 and 1");
    if (cutProgress < kProgressEpsilon)
        return *this;

    const auto found = std::find_if(m_cubics.begin(), m_cubics.end(), [&](const MeasuredCubic& c) {
        return c.startOutlineProgress() <= cutProgress && cutProgress <= c.endOutlineProgress();
    });
    const std::size_t k = std::size_t(found - m_cubics.begin());
    const auto [before, after] = m_cubics[k].cutAt(cutProgress);

    const std::size_t n = m_cubics.size();
    // The cut cubic supplies both the first and the last piece, so n cubics become n + 1. If the
    // cut falls on a boundary, one of these pieces is empty and the constructor drops it.
    std::vector<Cubic> cubics = {after.cubic()};
    for (std::size_t i = 1; i < n; ++i)
        cubics.push_back(m_cubics[(k + i) % n].cubic());
    cubics.push_back(before.cubic());

    // With four equal spans and a cut at 0.4, k is 1 and the list becomes 0, 0.1, 0.35, 0.6, 0.85,
    // 1. The final 1 is added by hand because wrapping would turn it into 0.
    std::vector<double> progress = {0.0};
    for (std::size_t j = 1; j <= n; ++j)
        progress.push_back(
            positiveFraction(m_cubics[(k + j - 1) % n].endOutlineProgress() - cutProgress));
    progress.push_back(1.0);

    std::vector<ProgressableFeature> features;
    // Corners shift by the same cut, which keeps them at the same places on the outline.
    for (const ProgressableFeature& feature : m_features)
        features.push_back({positiveFraction(feature.progress - cutProgress), feature.feature});
    return MeasuredPolygon(cubics, progress, std::move(features));
}

} // namespace lumiq::shapes
