/*
 * Holds the shared spring constants, the alert curve and the soft limit for drags. Each constant
 * is a function-local static, built on the first call and returned by reference, so callers in
 * other files do not depend on the order of static initialisation.
 */
#include "lumiq_ui/motion/spring_presets.h"

#include "lumiq_ui/motion/spring_curve.h"

#include <cmath>

namespace lumiq {
namespace springs {
using toolkit::SpringDescription;

const SpringDescription& press()
{
    // Read as mass, stiffness and damping, this has a damping ratio of 20.9 / (2·√311) ≈ 0.59, so
    // it overshoots a little.
    static const SpringDescription spring{1, 311, 20.915337817018397};
    return spring;
}

const SpringDescription& follow()
{
    // The same reading gives 57.6 / (2·32) = 0.9, close to critical damping.
    static const SpringDescription spring{1, 1024, 57.6};
    return spring;
}

const SpringDescription& jelly()
{
    // Here the ratio is 8 / (2·10) = 0.4, which leaves a visible wobble.
    static const SpringDescription spring{1, 100, 8};
    return spring;
}

#define LUMIQ_TIMED_SPRING(name, seconds, bounce)                                                  \
    const SpringDescription& name()                                                                \
    {                                                                                              \
        static const SpringDescription spring =                                                    \
            SpringDescription::withDurationAndBounce(seconds, bounce);                             \
        return spring;                                                                             \
    }

LUMIQ_TIMED_SPRING(track, 0.120, 0.0)
LUMIQ_TIMED_SPRING(fade, 0.200, 0.0)
LUMIQ_TIMED_SPRING(lift, 0.250, 0.0)
LUMIQ_TIMED_SPRING(glowIn, 0.100, 0.0)
LUMIQ_TIMED_SPRING(glowOut, 0.500, 0.0)
LUMIQ_TIMED_SPRING(hover, 0.260, 0.18)
LUMIQ_TIMED_SPRING(travel, 0.400, 0.15)
LUMIQ_TIMED_SPRING(settle, 0.500, 0.32)

#undef LUMIQ_TIMED_SPRING

const SpringCurve& alertCurve()
{
    static const SpringCurve curve(SpringDescription::withDurationAndBounce(0.275, 0.0), 0.404);
    return curve;
}

} // namespace springs

double rubberBand(double distance, double limit)
{
    // Also keeps a zero distance with a zero limit from dividing 0 by 0.
    if (distance == 0.0)
        return 0.0;
    const double sign = distance < 0 ? -1.0 : 1.0;
    // For distance 100 and limit 55 the quotient is 1, so the result is 55 · (1 − 1/2) = 27.5.
    return sign * limit * (1.0 - 1.0 / (std::abs(distance) * 0.55 / limit + 1.0));
}

} // namespace lumiq
