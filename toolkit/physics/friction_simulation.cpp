/*
 * Evaluates in closed form a motion whose velocity decays exponentially. A drag between 0 and 1
 * has the negative logarithm that makes it settle; a drag of 1 would make that divisor zero.
 */
#include "toolkit/physics/friction_simulation.h"

#include <cmath>
#include <limits>

namespace toolkit {

FrictionSimulation::FrictionSimulation(double drag, double position, double velocity,
                                       Tolerance tolerance)
    : Simulation(tolerance), m_drag(drag), m_dragLog(std::log(drag)), m_position(position),
      m_velocity(velocity)
{}

double FrictionSimulation::x(double time) const
{
    return m_position + m_velocity * (std::pow(m_drag, time) - 1.0) / m_dragLog;
}

double FrictionSimulation::dx(double time) const
{
    return m_velocity * std::pow(m_drag, time);
}

bool FrictionSimulation::isDone(double time) const
{
    return std::abs(dx(time)) < tolerance().velocity;
}

double FrictionSimulation::finalX() const
{
    return m_position - m_velocity / m_dragLog;
}

double FrictionSimulation::timeAtX(double target) const
{
    if (target == m_position)
        return 0.0;
    // Solves x(t) = target for drag^t, the share of velocity left on arrival. With ln(drag) = -2
    // and speed 1000 from 0, target 400 gives 0.2 and about 0.8 s; target 600 gives -0.2, past the
    // rest at 500.
    const double fraction = 1.0 + (target - m_position) * m_dragLog / m_velocity;
    if (m_velocity == 0.0 || fraction <= 0.0)
        return std::numeric_limits<double>::infinity();
    return std::log(fraction) / m_dragLog;
}

} // namespace toolkit
