/*
 * Compares the sheet's closed-form spring with the toolkit's general simulation, then checks when
 * it reports being done and how a fling chooses its damping and starting speed. Positions are
 * measured as displacement from the target, so a negative value lies before it.
 */
#include "lumiq_ui/sheet/sheet_spring.h"

#include "toolkit/physics/spring_simulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

TEST(SheetSpring, MatchesAGeneralSpringOfTheSameFrequency)
{
    // ω² = 1000 / 3 is the stiffness of a unit mass; damping = 2ζω.
    const double k = 1000.0 / 3.0;
    EXPECT_NEAR(kSheetOmega * kSheetOmega, k, 1e-9);
    struct Case {
        const char* name;
        double ratio;
    };
    const Case cases[] = {
        {"critical", 1.0}, {"light bounce", 0.8}, {"overdamped as critical", 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double ratio = std::min(c.ratio, 1.0);
        // The reference starts at 60 and heads for 100; the sheet's spring states the same start
        // as a displacement of -40. Ratios above 1 are cut to 1, so 1.5 must match the critical
        // curve.
        const toolkit::SpringSimulation reference({1, k, 2 * ratio * kSheetOmega}, 100 - 40, 100,
                                                  250);
        const SheetSpring spring(100, c.ratio, -40, 250, {0.5, 0.001, 10});
        for (double t : {0.0, 0.016, 0.1, 0.3}) {
            EXPECT_NEAR(spring.displacement(t) + 100, reference.x(t), 1e-6) << t;
            EXPECT_NEAR(spring.dx(t), reference.dx(t), 1e-6) << t;
        }
    }
}

TEST(SheetSpring, DoneWithinToleranceThenAtTarget)
{
    const SheetSpring spring(0, 1, 200, 0, {0.5, 0.001, 10});
    EXPECT_FALSE(spring.isDone(0.05));
    EXPECT_TRUE(spring.isDone(2));
    // The formula alone would still give about 1e-12 here, so exact equality shows that `x`
    // returns the target itself once done.
    EXPECT_EQ(spring.x(2), 0.0);
}

TEST(FlingDamping, AwayStartsFromRestTowardsIsCapped)
{
    struct Case {
        const char* name;
        double distance;
        double velocity;
        LightBounce bounce;
        double ratio;
        double startVelocity;
    };
    const double w = kSheetOmega;
    // With w ≈ 18.26 and 100 px to go, w × 100 is about 1826 px/s. The bouncy fling at 0.9 of that
    // is capped at 0.75, about 1369. The firm one is capped at the full value, the highest speed
    // at which a critically damped spring does not overshoot.
    const Case cases[] = {
        {"away", 100, -500, LightBounce::Yes, 1.0, 0.0},
        {"no velocity", 100, 0, LightBounce::Yes, 1.0, 0.0},
        {"no distance", 0, 300, LightBounce::Yes, 1.0, 0.0},
        {"strong towards, bouncy", 100, 0.9 * w * 100, LightBounce::Yes, 0.8, 0.75 * w * 100},
        {"gentle towards, bouncy", 100, 0.15 * w * 100, LightBounce::Yes, 0.9, 0.15 * w * 100},
        {"strong towards, firm", -100, -2 * w * 100, LightBounce::No, 1.0, -w * 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlingStart start = flingDamping(c.distance, c.velocity, c.bounce);
        EXPECT_NEAR(start.dampingRatio, c.ratio, 1e-12);
        EXPECT_NEAR(start.velocity, c.startVelocity, 1e-9);
    }
}

} // namespace
} // namespace lumiq
