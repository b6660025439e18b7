#pragma once

#include "toolkit/physics/simulation.h"
#include "toolkit/physics/spring_simulation.h"

namespace lumiq {

// A spring that counts as finished the first time it reaches or passes `arrival` coming from
// its start side, so that a bouncy route stops at its end instead of oscillating around it.
class ArrivingSimulation final : public toolkit::Simulation {
public:
    ArrivingSimulation(toolkit::SpringSimulation spring, double arrival);

    [[nodiscard]] double x(double time) const override { return m_spring.x(time); }
    [[nodiscard]] double dx(double time) const override { return m_spring.dx(time); }
    [[nodiscard]] bool isDone(double time) const override;

private:
    toolkit::SpringSimulation m_spring;
    double m_arrival;
    double m_start;
};

} // namespace lumiq
