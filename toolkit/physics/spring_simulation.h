#pragma once

#include "toolkit/physics/simulation.h"
#include "toolkit/physics/spring_description.h"

namespace toolkit {

enum class SnapToEnd { No, Yes };

// A spring released at `start` with `velocity` and pulled towards `end`, in the closed form of
// a damped harmonic oscillator (critically, under- or over-damped by the sign of c² − 4mk).
// Done once both the distance to the end and the speed are within the tolerance.
class SpringSimulation final : public Simulation {
public:
    SpringSimulation(const SpringDescription& spring, double start, double end, double velocity,
                     Tolerance tolerance = {}, SnapToEnd snap = SnapToEnd::No);

    [[nodiscard]] double x(double time) const override;
    [[nodiscard]] double dx(double time) const override;
    [[nodiscard]] bool isDone(double time) const override;

    [[nodiscard]] double end() const { return m_end; }

private:
    enum class Kind { Critical, Over, Under };

    [[nodiscard]] double displacement(double time) const;
    [[nodiscard]] double velocity(double time) const;

    double m_end;
    SnapToEnd m_snap;
    Kind m_kind;
    double m_r1 = 0.0; // exponent (critical, under) or first root (over)
    double m_r2 = 0.0; // second root (over)
    double m_w = 0.0;  // angular frequency of the oscillation (under)
    double m_c1 = 0.0;
    double m_c2 = 0.0;
};

} // namespace toolkit
