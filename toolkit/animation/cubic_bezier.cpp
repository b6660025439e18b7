#include "toolkit/animation/cubic_bezier.h"

#include <cmath>

namespace toolkit {
namespace {

// Far below a pixel at any animated size; steep curves (a large y1 / x1) magnify the error in
// x into the result, so the bound is tight.
constexpr double kErrorBound = 1e-9;
constexpr int kMaxSteps = 64;

double evaluate(double a, double b, double m)
{
    return 3 * a * (1 - m) * (1 - m) * m + 3 * b * (1 - m) * m * m + m * m * m;
}

} // namespace

double CubicBezier::transformInternal(double t) const
{
    // x(m) is monotonic for control x values in [0, 1], so bisection finds the parameter whose
    // x is t; the answer is the curve's y at that parameter.
    double start = 0.0;
    double end = 1.0;
    double midpoint = 0.5;
    for (int step = 0; step < kMaxSteps; ++step) {
        midpoint = (start + end) / 2;
        const double estimate = evaluate(m_x1, m_x2, midpoint);
        if (std::abs(t - estimate) < kErrorBound)
            break;
        if (estimate < t)
            start = midpoint;
        else
            end = midpoint;
    }
    return evaluate(m_y1, m_y2, midpoint);
}

} // namespace toolkit
