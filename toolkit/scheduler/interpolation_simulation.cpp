/*
 * Position is the eased share of the duration that has passed, and velocity is the slope between
 * two nearby positions, so the curve needs no derivative of its own.
 */
#include "toolkit/scheduler/interpolation_simulation.h"

#include "toolkit/animation/curve.h"

#include <algorithm>

namespace toolkit {

InterpolationSimulation::InterpolationSimulation(double begin, double end, double durationSeconds,
                                                 const Curve& curve)
    : m_begin(begin), m_end(end), m_duration(durationSeconds), m_curve(curve)
{}

double InterpolationSimulation::x(double time) const
{
    // Avoids a division by zero: without a duration the motion is already at its end.
    if (m_duration <= 0.0)
        return m_end;
    const double t = std::clamp(time / m_duration, 0.0, 1.0);
    return m_begin + (m_end - m_begin) * m_curve.transform(t);
}

double InterpolationSimulation::dx(double time) const
{
    constexpr double kStep = 1e-3;
    return (x(time + kStep) - x(time - kStep)) / (2 * kStep);
}

} // namespace toolkit
