#pragma once

#include <utility>
#include <vector>

namespace lumiq::shapes {

// Outline progress: the position along a closed outline as a fraction of its length, in
// [0, 1) and wrapping, so 0.95 and 0.05 are 0.1 apart.
inline constexpr double kProgressEpsilon = 1e-5;

// x brought into [0, 1).
[[nodiscard]] double positiveFraction(double x);
// The distance between two progress values round the circle.
[[nodiscard]] double progressGap(double a, double b);
// Whether p lies on the way from `from` to `to`, wrapping past 1 when `to` < `from`.
[[nodiscard]] bool isProgressBetween(double p, double from, double to);

// A piecewise linear, wrapping map between the progress of one outline and another, fixed by
// pairs of corresponding values. Throws std::invalid_argument when either list is empty,
// leaves [0, 1), repeats a value or wraps more than once.
class DoubleMapper {
public:
    explicit DoubleMapper(const std::vector<std::pair<double, double>>& mappings);

    [[nodiscard]] double map(double x) const;
    [[nodiscard]] double inverseMap(double x) const;

private:
    std::vector<double> m_sourceValues;
    std::vector<double> m_targetValues;
};

} // namespace lumiq::shapes
