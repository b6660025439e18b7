/*
 * Computes sheet motion as a spring in closed form, so the times asked for need not be in order.
 * The state kept is the offset from the target, not the position: displacement and dx evaluate it,
 * isDone tests both, and x adds the target back. The result of flingDamping supplies a spring's
 * ratio and start velocity.
 */
#include "lumiq_ui/sheet/sheet_spring.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

bool withinTolerance(double value, double tolerance)
{
    return value == 0.0 || (value > -tolerance && value < tolerance);
}

double sign(double value)
{
    return value < 0 ? -1.0 : 1.0;
}

} // namespace

SheetSpring::SheetSpring(double target, double dampingRatio, double startOffset,
                         double startVelocity, toolkit::Tolerance tolerance)
    : toolkit::Simulation(tolerance), m_target(target), m_ratio(dampingRatio),
      m_offset(startOffset), m_velocity(startVelocity),
      m_damped(dampingRatio < 1.0 ? kSheetOmega * std::sqrt(1 - dampingRatio * dampingRatio) : 0.0)
{}

double SheetSpring::displacement(double t) const
{
    const double w = kSheetOmega;
    const double a = m_offset;
    const double u = m_velocity;
    if (m_ratio >= 1.0)
        return (a + (u + w * a) * t) * std::exp(-w * t);
    // m_damped is zero for ratios of 1 or more, which the return above keeps away from this
    // division.
    const double b = m_ratio * w;
    const double c = (u + b * a) / m_damped;
    return std::exp(-b * t) * (a * std::cos(m_damped * t) + c * std::sin(m_damped * t));
}

double SheetSpring::dx(double t) const
{
    const double w = kSheetOmega;
    const double a = m_offset;
    const double u = m_velocity;
    if (m_ratio >= 1.0)
        return (u - (a * w + u) * w * t) * std::exp(-w * t);
    const double b = m_ratio * w;
    const double wd = m_damped;
    const double c = (u + b * a) / wd;
    return std::exp(-b * t) *
           ((c * wd - b * a) * std::cos(wd * t) - (a * wd + b * c) * std::sin(wd * t));
}

bool SheetSpring::isDone(double t) const
{
    // Speed counts too: an underdamped spring crossing its target is not at rest.
    return withinTolerance(displacement(t), tolerance().distance) &&
           withinTolerance(dx(t), tolerance().velocity);
}

double SheetSpring::x(double t) const
{
    return isDone(t) ? m_target : m_target + displacement(t);
}

FlingStart flingDamping(double distance, double velocity, LightBounce bounce)
{
    if (distance == 0.0 || velocity == 0.0 || sign(velocity) != sign(distance))
        return {1.0, 0.0};
    // For distance 100, a velocity of 3000 has strength 1.64: light bounce starts at 0.75 · 1826 =
    // 1369 with ratio 0.8, otherwise the start is 1826, the most a critically damped spring takes
    // without overshooting.
    const double strength = std::abs(velocity) / (kSheetOmega * std::abs(distance));
    const double reach = kSheetOmega * std::abs(distance);
    if (bounce == LightBounce::Yes) {
        return {1.0 - 0.19999999999999996 * std::min(strength / 0.3, 1.0),
                sign(velocity) * std::min(strength, 0.75) * reach};
    }
    return {1.0, sign(velocity) * std::min(strength, 1.0) * reach};
}

} // namespace lumiq
