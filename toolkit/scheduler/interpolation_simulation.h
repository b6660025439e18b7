#pragma once

#include "toolkit/physics/simulation.h"

namespace toolkit {

class Curve;

// Moves from begin to end over a fixed duration along an easing curve.
class InterpolationSimulation final : public Simulation {
public:
    InterpolationSimulation(double begin, double end, double durationSeconds, const Curve& curve);

    [[nodiscard]] double x(double time) const override;
    [[nodiscard]] double dx(double time) const override;
    [[nodiscard]] bool isDone(double time) const override { return time >= m_duration; }

private:
    double m_begin;
    double m_end;
    double m_duration;
    const Curve& m_curve;
};

} // namespace toolkit
