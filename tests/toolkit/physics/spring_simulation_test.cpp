/*
 * Checks a spring's position, velocity and end condition over time. Positions are compared with
 * closed-form solutions for a unit mass, and the under-, critically and over-damped cases are also
 * tested against the equation of motion itself by numeric differentiation. The last tests cover
 * when the motion counts as done and what snapping to the end changes.
 */
#include "toolkit/physics/spring_simulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace toolkit {
namespace {

// Textbook solutions of m·x'' + c·x' + k·(x − 1) = 0 from rest at 0.
double underDampedFromRest(double k, double c, double t)
{
    // Holds for a unit mass and c² < 4k; otherwise the root is of zero or a negative number. The
    // bouncy spring below has 1510.9 against 2091.6.
    const double w = std::sqrt(4 * k - c * c) / 2;
    return 1 - std::exp(-c * t / 2) * (std::cos(w * t) + c / (2 * w) * std::sin(w * t));
}

double criticallyDampedFromRest(double k, double t)
{
    // Critical damping means c = 2√k, so c is not passed: k = 400 goes with the 40 used below.
    const double w = std::sqrt(k);
    return 1 - (1 + w * t) * std::exp(-w * t);
}

TEST(SpringSimulation, PositionsMatchTheClosedFormFromRest)
{
    struct Case {
        const char* name;
        SpringDescription spring;
        double time;
        double expected;
    };
    const SpringDescription bouncy{1, 522.9, 38.87};
    const SpringDescription critical{1, 400, 40};
    const Case cases[] = {
        {"under-damped early", bouncy, 0.02, underDampedFromRest(522.9, 38.87, 0.02)},
        {"under-damped overshoot", bouncy, 0.2, underDampedFromRest(522.9, 38.87, 0.2)},
        {"under-damped late", bouncy, 0.5, underDampedFromRest(522.9, 38.87, 0.5)},
        {"critical early", critical, 0.01, criticallyDampedFromRest(400, 0.01)},
        {"critical late", critical, 0.3, criticallyDampedFromRest(400, 0.3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpringSimulation simulation(c.spring, 0, 1, 0);
        EXPECT_NEAR(simulation.x(c.time), c.expected, 1e-12);
    }
}

TEST(SpringSimulation, EveryDampingStartsAtItsStateAndObeysTheSpringEquation)
{
    struct Case {
        const char* name;
        SpringDescription spring;
    };
    // The sign of c² − 4mk selects the case: 64 < 400, 400 = 400 and 3600 > 800.
    const Case cases[] = {
        {"under-damped", {1, 100, 8}},
        {"critical", {1, 100, 20}},
        {"over-damped", {2, 100, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 10, heads for 4 and moves at -7, so a mix-up of start, end and velocity would
        // show.
        const SpringSimulation simulation(c.spring, 10, 4, -7);
        EXPECT_NEAR(simulation.x(0), 10, 1e-12);
        EXPECT_NEAR(simulation.dx(0), -7, 1e-12);
        for (double t : {0.05, 0.2, 0.7}) {
            const double h = 1e-4;
            // Central differences: their error shrinks with h², which the looser tolerances below
            // allow for.
            const double acceleration = (simulation.dx(t + h) - simulation.dx(t - h)) / (2 * h);
            const double force =
                -c.spring.stiffness * (simulation.x(t) - 4) - c.spring.damping * simulation.dx(t);
            EXPECT_NEAR(c.spring.mass * acceleration, force, 1e-3) << "t=" << t;
            const double slope = (simulation.x(t + h) - simulation.x(t - h)) / (2 * h);
            EXPECT_NEAR(simulation.dx(t), slope, 1e-4) << "t=" << t;
        }
    }
}

TEST(SpringSimulation, IsDoneOnlyWithinDistanceAndVelocityTolerance)
{
    const SpringSimulation simulation({1, 100, 20}, 0, 1, 0, Tolerance{0.01, 0.001, 0.01});
    EXPECT_FALSE(simulation.isDone(0));
    // At 0.2 the spring is still 3e⁻², about 0.41, from its end; by 2 the rest is about 4e-8.
    EXPECT_FALSE(simulation.isDone(0.2));
    EXPECT_TRUE(simulation.isDone(2));
    // Within the distance but still fast: not done.
    const SpringSimulation fast({1, 100, 20}, 1, 1, 5, Tolerance{0.01, 0.001, 0.01});
    EXPECT_FALSE(fast.isDone(0));
}

TEST(SpringSimulation, SnappingHoldsTheEndOnceDone)
{
    const SpringSimulation loose({1, 100, 20}, 0, 1, 0, Tolerance{0.01, 0.001, 0.01});
    const SpringSimulation snapping({1, 100, 20}, 0, 1, 0, Tolerance{0.01, 0.001, 0.01},
                                    SnapToEnd::Yes);
    // At 1 the distance left is 11e⁻¹⁰, about 0.0005: within tolerance but not zero, so just the
    // snapping simulation gives the exact end.
    EXPECT_NE(loose.x(1), 1.0);
    EXPECT_EQ(snapping.x(1), 1.0);
    EXPECT_EQ(snapping.dx(1), 0.0);
    // Before it is done, snapping changes nothing.
    EXPECT_EQ(snapping.x(0.1), loose.x(0.1));
}

} // namespace
} // namespace toolkit
