#pragma once

#include "toolkit/physics/friction_simulation.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/physics/spring_simulation.h"

#include <optional>

namespace toolkit {

// A fling that may leave its range and spring back: friction while inside the range; once it
// crosses an edge (or when it starts outside), a spring pulls it back to that edge.
class BouncingScrollSimulation final : public Simulation {
public:
    BouncingScrollSimulation(const SpringDescription& spring, double drag, double position,
                             double velocity, double minimum, double maximum,
                             Tolerance tolerance = {});

    [[nodiscard]] double x(double time) const override;
    [[nodiscard]] double dx(double time) const override;
    [[nodiscard]] bool isDone(double time) const override;

private:
    [[nodiscard]] bool springing(double time) const { return time >= m_springStart; }

    std::optional<FrictionSimulation> m_friction;
    std::optional<SpringSimulation> m_spring;
    double m_springStart;
};

} // namespace toolkit
