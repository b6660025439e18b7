/*
 * Solves the damped spring equation once, in the constructor, with displacement measured from the
 * end. The discriminant picks one of three solution forms, and displacement() and its derivative
 * velocity() read the constants stored for that form, so the three places must change together.
 * x() and dx() add the optional snapping on top.
 */
#include "toolkit/physics/spring_simulation.h"

#include <cmath>

namespace toolkit {
namespace {

bool nearZero(double value, double tolerance)
{
    return value > -tolerance && value < tolerance;
}

} // namespace

SpringSimulation::SpringSimulation(const SpringDescription& spring, double start, double end,
                                   double velocity, Tolerance tolerance, SnapToEnd snap)
    : Simulation(tolerance), m_end(end), m_snap(snap)
{
    const double m = spring.mass;
    const double c = spring.damping;
    const double k = spring.stiffness;
    const double x0 = start - end;
    const double discriminant = c * c - 4.0 * m * k;
    // The double root needs its own form: m_r2 - m_r1 and m_w, the divisors in the other branches,
    // would be zero here.
    if (discriminant == 0.0) {
        m_kind = Kind::Critical;
        m_r1 = -c / (2.0 * m);
        m_c1 = x0;
        m_c2 = velocity - m_r1 * x0;
    } else if (discriminant > 0.0) {
        m_kind = Kind::Over;
        m_r1 = (-c - std::sqrt(discriminant)) / (2.0 * m);
        m_r2 = (-c + std::sqrt(discriminant)) / (2.0 * m);
        // Solves c1 + c2 = x0 and r1·c1 + r2·c2 = velocity, so the motion starts as given. Mass 1,
        // damping 5 and stiffness 4 have roots -4 and -1; released at rest from 3, m_c2 is 4 and
        // m_c1 is -1.
        m_c2 = (velocity - m_r1 * x0) / (m_r2 - m_r1);
        m_c1 = x0 - m_c2;
    } else {
        m_kind = Kind::Under;
        // Mass 1, damping 2 and stiffness 5 give a discriminant of -16: frequency 2 under a decay
        // exponent of -1.
        m_w = std::sqrt(-discriminant) / (2.0 * m);
        m_r1 = -c / (2.0 * m);
        m_c1 = x0;
        m_c2 = (velocity - m_r1 * x0) / m_w;
    }
}

double SpringSimulation::displacement(double t) const
{
    switch (m_kind) {
    case Kind::Critical:
        return (m_c1 + m_c2 * t) * std::exp(m_r1 * t);
    case Kind::Over:
        return m_c1 * std::exp(m_r1 * t) + m_c2 * std::exp(m_r2 * t);
    case Kind::Under:
        return std::exp(m_r1 * t) * (m_c1 * std::cos(m_w * t) + m_c2 * std::sin(m_w * t));
    }
    return 0.0;
}

double SpringSimulation::x(double time) const
{
    if (m_snap == SnapToEnd::Yes && isDone(time))
        return m_end;
    return m_end + displacement(time);
}

double SpringSimulation::dx(double time) const
{
    if (m_snap == SnapToEnd::Yes && isDone(time))
        return 0.0;
    return velocity(time);
}

double SpringSimulation::velocity(double t) const
{
    switch (m_kind) {
    case Kind::Critical: {
        const double power = std::exp(m_r1 * t);
        return m_r1 * (m_c1 + m_c2 * t) * power + m_c2 * power;
    }
    case Kind::Over:
        return m_c1 * m_r1 * std::exp(m_r1 * t) + m_c2 * m_r2 * std::exp(m_r2 * t);
    case Kind::Under: {
        const double power = std::exp(m_r1 * t);
        const double cosine = std::cos(m_w * t);
        const double sine = std::sin(m_w * t);
        return power * ((m_c2 * m_w + m_r1 * m_c1) * cosine + (m_r1 * m_c2 - m_c1 * m_w) * sine);
    }
    }
    return 0.0;
}

// Both tests are needed: an oscillating spring crosses the end at speed, and stands still for an
// instant at each turning point away from it.
bool SpringSimulation::isDone(double time) const
{
    // The raw closed form is asked directly so that snapping cannot feed back into the test.
    return nearZero(displacement(time), tolerance().distance) &&
           nearZero(velocity(time), tolerance().velocity);
}

} // namespace toolkit
