#include "lumiq_ui/motion/spring_presets.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

TEST(SpringPresets, TimedPresetsConvertDurationAndBounce)
{
    struct Case {
        const char* name;
        const toolkit::SpringDescription& spring;
        double stiffness;
        double damping;
    };
    const Case cases[] = {
        {"track 120 ms", springs::track(), 2741.556778, 104.719755},
        {"lift 250 ms", springs::lift(), 631.654682, 50.265482},
        {"travel 400 ms / 0.15", springs::travel(), 246.740110, 26.703538},
        {"settle 500 ms / 0.32", springs::settle(), 157.913670, 17.090264},
        {"press", springs::press(), 311, 20.915337817018397},
        {"follow", springs::follow(), 1024, 57.6},
        {"jelly", springs::jelly(), 100, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.spring.mass, 1.0);
        EXPECT_NEAR(c.spring.stiffness, c.stiffness, 5e-7);
        EXPECT_NEAR(c.spring.damping, c.damping, 5e-7);
    }
    EXPECT_NEAR(springs::hover().dampingRatio(), 0.82, 1e-12);
    EXPECT_NEAR(springs::glowOut().dampingRatio(), 1.0, 1e-12);
}

TEST(RubberBand, IsOddGrowsLikeHalfAndNeverReachesTheLimit)
{
    EXPECT_EQ(rubberBand(0, 100), 0.0);
    for (double x : {0.5, 10.0, 300.0, 1e6}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(rubberBand(-x, 100), -rubberBand(x, 100));
        EXPECT_LT(rubberBand(x, 100), 100);
        EXPECT_NEAR(rubberBand(x, 100), 100 * (1 - 1 / (x * 0.55 / 100 + 1)), 1e-9);
    }
    EXPECT_NEAR(rubberBand(0.01, 100) / 0.01, 0.55, 1e-4);
}

} // namespace
} // namespace lumiq
