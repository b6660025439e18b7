/*
 * Turns a duration and a bounce into spring constants, and computes the damping ratio of given
 * constants.
 */
#include "toolkit/physics/spring_description.h"

#include <cmath>
#include <numbers>

namespace toolkit {

SpringDescription SpringDescription::withDurationAndBounce(double duration, double bounce)
{
    const double stiffness = 4.0 * std::numbers::pi * std::numbers::pi / (duration * duration);
    // Bounce 0.2 gives ratio 0.8, which oscillates; -0.2 gives 1.25, which does not.
    const double ratio = bounce > 0.0 ? 1.0 - bounce : 1.0 / (1.0 + bounce);
    return {1.0, stiffness, ratio * 2.0 * std::sqrt(stiffness)};
}

double SpringDescription::dampingRatio() const
{
    return damping / (2.0 * std::sqrt(mass * stiffness));
}

} // namespace toolkit
