#include "lumiq_ui/motion/arriving_simulation.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using toolkit::SpringDescription;
using toolkit::SpringSimulation;

TEST(ArrivingSimulation, BouncySpringStopsAtItsFirstArrival)
{
    const SpringDescription bouncy = SpringDescription::withDurationAndBounce(0.4, 0.15);
    const ArrivingSimulation arriving(SpringSimulation(bouncy, 0, 1, 0), 1);
    double firstArrival = -1;
    for (int ms = 0; ms <= 2000; ++ms) {
        const double t = ms / 1000.0;
        if (arriving.x(t) >= 1) {
            firstArrival = t;
            break;
        }
        EXPECT_FALSE(arriving.isDone(t)) << t;
    }
    ASSERT_GT(firstArrival, 0);
    EXPECT_TRUE(arriving.isDone(firstArrival));
    EXPECT_FALSE(SpringSimulation(bouncy, 0, 1, 0).isDone(firstArrival));
}

TEST(ArrivingSimulation, StartAtTheArrivalWaitsForTheSpring)
{
    const SpringDescription spring{1, 100, 20};
    const ArrivingSimulation arriving(SpringSimulation(spring, 1, 1, 3), 1);
    EXPECT_FALSE(arriving.isDone(0.05));
    EXPECT_TRUE(arriving.isDone(3));
}

TEST(ArrivingSimulation, MovingAwayFirstRunsUntilItComesBack)
{
    // Starts at 0 heading down fast, then returns and crosses 0 on its way to 1.
    const SpringDescription spring{1, 100, 20};
    const ArrivingSimulation arriving(SpringSimulation(spring, 0, 1, -20), 0.5);
    EXPECT_FALSE(arriving.isDone(0));
    EXPECT_LT(arriving.x(0.05), 0);
    EXPECT_FALSE(arriving.isDone(0.05));
    double crossing = -1;
    for (int ms = 1; ms < 2000 && crossing < 0; ++ms) {
        if (arriving.x(ms / 1000.0) >= 0.5)
            crossing = ms / 1000.0;
    }
    ASSERT_GT(crossing, 0.05);
    EXPECT_FALSE(arriving.isDone(crossing - 0.001));
    EXPECT_TRUE(arriving.isDone(crossing));
}

} // namespace
} // namespace lumiq
