#include "lumiq_ui/hct/contrast.h"
#include "lumiq_ui/hct/dynamic_color.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

TEST(Contrast, RatiosOfTonesFollowRelativeLuminance)
{
    struct Case {
        const char* name;
        double a;
        double b;
        double ratio;
    };
    // (Y1 + 5) / (Y2 + 5) with Y(100) = 100, Y(0) = 0 and Y(50) = 18.418651851244416.
    const Case cases[] = {
        {"white on black", 100, 0, 21.0},
        {"same tone", 40, 40, 1.0},
        {"order does not matter", 0, 100, 21.0},
        {"mid grey on black", 50, 0, 23.418651851244416 / 5.0},
        {"clamped", 150, -20, 21.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(contrast::ratioOfTones(c.a, c.b), c.ratio, 1e-9);
    }
}

TEST(Contrast, UnreachableRatiosFallBackOnlyInTheUnsafeForms)
{
    EXPECT_EQ(contrast::lighter(99, 4.5), -1.0);
    EXPECT_EQ(contrast::lighterUnsafe(99, 4.5), 100.0);
    EXPECT_EQ(contrast::darker(1, 4.5), -1.0);
    EXPECT_EQ(contrast::darkerUnsafe(1, 4.5), 0.0);
    EXPECT_EQ(contrast::lighter(-1, 1.5), -1.0);

    const double light = contrast::lighter(30, 4.5);
    ASSERT_GT(light, 30);
    EXPECT_GE(contrast::ratioOfTones(30, light), 4.5);
    const double dark = contrast::darker(90, 4.5);
    ASSERT_LT(dark, 90);
    EXPECT_GE(contrast::ratioOfTones(90, dark), 4.5);
}

TEST(DynamicColor, ForegroundToneTakesTheSideThatReads)
{
    EXPECT_TRUE(DynamicColor::tonePrefersLightForeground(59.4));
    EXPECT_FALSE(DynamicColor::tonePrefersLightForeground(59.5));
    // On a dark background the light side wins; on a light one the dark side.
    EXPECT_GT(DynamicColor::foregroundTone(20, 4.5), 20);
    EXPECT_LT(DynamicColor::foregroundTone(90, 4.5), 90);
    // Neither side reaches 21 from tone 50; black (4.68) clearly beats white (4.48), so the
    // preference for light gives way.
    EXPECT_EQ(DynamicColor::foregroundTone(50, 21), 0.0);
}

} // namespace
} // namespace lumiq
