/*
 * Translates positions between two closed outlines by linear interpolation between matched values.
 * The constructor splits the pairs into two parallel lists and checks both; map and inverseMap
 * then run the same search with the lists in opposite roles. All arithmetic wraps at 1.
 */
#include "lumiq_ui/shapes/float_mapping.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lumiq::shapes {
namespace {

std::string joined(const std::vector<double>& values)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text << (i ? ", " : "") << values[i];
    return text.str();
}

void checkProgressList(const std::vector<double>& values)
{
    if (values.empty())
        throw std::invalid_argument("List is empty.");
    // Starting from the last value includes the closing step in the checks, so a list of one fails
    // as a repeat. The list 0.7, 0.9, 0.2 wraps once and passes; 0.2, 0.7, 0.5 wraps twice and
    // throws.
    double previous = values.back();
    int wraps = 0;
    for (double value : values) {
        if (value < 0 || value >= 1)
            throw std::invalid_argument("FloatMapping - Progress outside of range: " +
                                        joined(values));
        if (progressGap(value, previous) <= kProgressEpsilon)
            throw std::invalid_argument("FloatMapping - Progress repeats a value: " +
                                        joined(values));
        if (value < previous && ++wraps > 1)
            throw std::invalid_argument("FloatMapping - Progress wraps more than once: " +
                                        joined(values));
        previous = value;
    }
}

double piecewiseMap(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    const std::size_t n = xs.size();
    std::size_t i = 0;
    while (i < n && !isProgressBetween(x, xs[i], xs[(i + 1) % n]))
        ++i;
    if (i == n)
        throw std::logic_error("segmentStartIndex not found.");
    // The last segment runs back to the first value. With xs 0.2, 0.6 and ys 0.3, 0.9, x = 0.4 is
    // halfway along the first segment and gives 0.6; x = 0 falls in the wrapping one and gives
    // about 0.167.
    const std::size_t j = (i + 1) % n;
    const double spanX = positiveFraction(xs[j] - xs[i]);
    const double spanY = positiveFraction(ys[j] - ys[i]);
    // A near-empty segment maps to its middle.
    const double position = spanX >= 0.001 ? positiveFraction(x - xs[i]) / spanX : 0.5;
    return positiveFraction(ys[i] + spanY * position);
}

} // namespace

double positiveFraction(double x)
{
    const double fraction = x - std::floor(x);
    // For a tiny negative x the subtraction can round to exactly 1, which is outside the range.
    return fraction >= 1.0 ? 0.0 : fraction;
}

double progressGap(double a, double b)
{
    const double distance = std::abs(a - b);
    return std::min(distance, 1 - distance);
}

bool isProgressBetween(double p, double from, double to)
{
    return to >= from ? (from <= p && p <= to) : (p >= from || p <= to);
}

DoubleMapper::DoubleMapper(const std::vector<std::pair<double, double>>& mappings)
{
    for (const auto& [source, target] : mappings) {
        m_sourceValues.push_back(source);
        m_targetValues.push_back(target);
    }
    // Each list serves as the search side in one direction, so both must be in circular order.
    checkProgressList(m_sourceValues);
    checkProgressList(m_targetValues);
}

double DoubleMapper::map(double x) const
{
    return piecewiseMap(m_sourceValues, m_targetValues, x);
}

double DoubleMapper::inverseMap(double x) const
{
    return piecewiseMap(m_targetValues, m_sourceValues, x);
}

} // namespace lumiq::shapes
