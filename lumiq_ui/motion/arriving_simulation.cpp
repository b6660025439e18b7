#include "lumiq_ui/motion/arriving_simulation.h"

#include <utility>

namespace lumiq {

ArrivingSimulation::ArrivingSimulation(toolkit::SpringSimulation spring, double arrival)
    : toolkit::Simulation(spring.tolerance()), m_spring(std::move(spring)), m_arrival(arrival),
      m_start(m_spring.x(0.0))
{}

bool ArrivingSimulation::isDone(double time) const
{
    if (m_spring.isDone(time))
        return true;
    if (m_start == m_arrival)
        return false;
    return (m_spring.x(time) - m_arrival) * (m_start - m_arrival) <= 0.0;
}

} // namespace lumiq
