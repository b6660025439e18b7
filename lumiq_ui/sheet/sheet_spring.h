#pragma once

#include "toolkit/physics/simulation.h"

namespace lumiq {

// The natural angular frequency of every sheet spring: √(1000 / 3) per second.
inline constexpr double kSheetOmega = 18.257418583505537;

// The damped spring of bottom sheets, for settling between detents and for the route's
// entrance and exit: a fixed natural frequency with a chosen damping ratio (ratios of 1 or
// more use the critically damped form).
class SheetSpring final : public toolkit::Simulation {
public:
    SheetSpring(double target, double dampingRatio, double startOffset, double startVelocity,
                toolkit::Tolerance tolerance);

    [[nodiscard]] double x(double time) const override;
    [[nodiscard]] double dx(double time) const override;
    [[nodiscard]] bool isDone(double time) const override;

    [[nodiscard]] double displacement(double time) const;

private:
    double m_target;
    double m_ratio;
    double m_offset;
    double m_velocity;
    double m_damped;
};

// How a settle or a route spring starts from a fling: the damping ratio and the velocity to
// start with.
struct FlingStart {
    double dampingRatio;
    double velocity;
};

enum class LightBounce { No, Yes };

// A fling away from the target (or none) starts from rest, critically damped. Towards it the
// speed is capped at a multiple of ω·distance; with light bounce a strong fling also lowers
// the ratio to 0.8.
[[nodiscard]] FlingStart flingDamping(double distance, double velocity, LightBounce bounce);

} // namespace lumiq
