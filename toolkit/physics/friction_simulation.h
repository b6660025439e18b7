#pragma once

#include "toolkit/physics/simulation.h"

namespace toolkit {

// A body slowed by friction: its velocity falls by the factor `drag` every second, so it comes
// to rest at start + velocity / −ln(drag). Done once its speed is within the tolerance.
class FrictionSimulation final : public Simulation {
public:
    FrictionSimulation(double drag, double position, double velocity, Tolerance tolerance = {});

    [[nodiscard]] double x(double time) const override;
    [[nodiscard]] double dx(double time) const override;
    [[nodiscard]] bool isDone(double time) const override;
    // Where it comes to rest.
    [[nodiscard]] double finalX() const;
    // When it reaches `target`; infinite when it never does.
    [[nodiscard]] double timeAtX(double target) const;

private:
    double m_drag;
    double m_dragLog;
    double m_position;
    double m_velocity;
};

} // namespace toolkit
