#pragma once

#include "toolkit/physics/tolerance.h"

namespace toolkit {

// A motion over time: position and velocity at t seconds from its start, and whether it has
// come to rest. Implementations are pure functions of t, so any t may be asked in any order.
class Simulation {
public:
    explicit Simulation(Tolerance tolerance = {}) : m_tolerance(tolerance) {}
    virtual ~Simulation() = default;

    [[nodiscard]] virtual double x(double time) const = 0;
    [[nodiscard]] virtual double dx(double time) const = 0;
    [[nodiscard]] virtual bool isDone(double time) const = 0;

    [[nodiscard]] const Tolerance& tolerance() const { return m_tolerance; }

private:
    Tolerance m_tolerance;
};

} // namespace toolkit
