/*
 * Joins a friction curve and a spring curve into one motion, both built in the constructor. The
 * queries only choose by time: friction before m_springStart, the spring from then on, with its
 * own clock starting at zero. An infinite m_springStart leaves friction to answer alone.
 */
#include "toolkit/physics/bouncing_scroll_simulation.h"

#include <cmath>
#include <limits>

namespace toolkit {

BouncingScrollSimulation::BouncingScrollSimulation(const SpringDescription& spring, double drag,
                                                   double position, double velocity, double minimum,
                                                   double maximum, Tolerance tolerance)
    : Simulation(tolerance), m_springStart(std::numeric_limits<double>::infinity())
{
    // A start outside the range leaves m_friction empty, so every time from 0 on must go to the
    // spring.
    if (position < minimum || position > maximum) {
        const double edge = position < minimum ? minimum : maximum;
        m_spring.emplace(spring, position, edge, velocity, tolerance, SnapToEnd::Yes);
        m_springStart = 0.0;
        return;
    }
    m_friction.emplace(drag, position, velocity, tolerance);
    const double rest = m_friction->finalX();
    if (rest > maximum || rest < minimum) {
        const double edge = rest > maximum ? maximum : minimum;
        m_springStart = m_friction->timeAtX(edge);
        // Handing over the friction's velocity at the edge keeps the motion free of jumps in
        // position and speed.
        m_spring.emplace(spring, edge, edge, m_friction->dx(m_springStart), tolerance,
                         SnapToEnd::Yes);
    }
}

double BouncingScrollSimulation::x(double time) const
{
    return springing(time) ? m_spring->x(time - m_springStart) : m_friction->x(time);
}

double BouncingScrollSimulation::dx(double time) const
{
    return springing(time) ? m_spring->dx(time - m_springStart) : m_friction->dx(time);
}

bool BouncingScrollSimulation::isDone(double time) const
{
    return springing(time) ? m_spring->isDone(time - m_springStart) : m_friction->isDone(time);
}

} // namespace toolkit
