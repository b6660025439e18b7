/*
 * Checks how a spring's duration and bounce turn into stiffness, damping and damping ratio,
 * against precomputed numbers.
 */
#include "toolkit/physics/spring_description.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(SpringDescription, DurationAndBounceGiveStiffnessAndDamping)
{
    struct Case {
        const char* name;
        double duration;
        double bounce;
        double stiffness;
        double damping;
    };
    // Stiffness 4π²/d²; damping 2√k × (1 − bounce), or 2√k / (1 + bounce) for bounce ≤ 0.
    const Case cases[] = {
        {"120 ms, no bounce", 0.120, 0.0, 2741.556778, 104.719755},
        {"250 ms, no bounce", 0.250, 0.0, 631.654682, 50.265482},
        {"400 ms, bounce 0.15", 0.400, 0.15, 246.740110, 26.703538},
        {"500 ms, bounce 0.32", 0.500, 0.32, 157.913670, 17.090264},
        {"200 ms, bounce -0.5", 0.200, -0.5, 986.960440, 125.663706},
    };
    // For 0.5 s and bounce 0.32, k = 4π² / 0.25 = 157.91, and damping is 2 × 12.566 × 0.68 =
    // 17.09. At bounce -0.5 and 0.2 s it is 62.83 / 0.5 = 125.66.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpringDescription spring =
            SpringDescription::withDurationAndBounce(c.duration, c.bounce);
        EXPECT_EQ(spring.mass, 1.0);
        // The tolerance is half a unit of the sixth decimal, the precision of the table.
        EXPECT_NEAR(spring.stiffness, c.stiffness, 5e-7);
        EXPECT_NEAR(spring.damping, c.damping, 5e-7);
    }
}

TEST(SpringDescription, ZeroBounceIsCriticallyDamped)
{
    // Bounce defaults to zero, giving ratio 1; a positive bounce lowers it to 1 − bounce, here
    // 0.6.
    EXPECT_NEAR(SpringDescription::withDurationAndBounce(0.3).dampingRatio(), 1.0, 1e-12);
    EXPECT_NEAR(SpringDescription::withDurationAndBounce(0.3, 0.4).dampingRatio(), 0.6, 1e-12);
}

} // namespace
} // namespace toolkit
