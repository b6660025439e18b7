#include "lumiq_ui/motion/press_transform.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

TEST(PressMatrix, PressGrowsTheLongerSideByTravelCappedAtAQuarter)
{
    struct Case {
        const char* name;
        PressRect surface;
        double press;
        PressPoint pull;
        double scaleX;
        double scaleY;
    };
    const Case cases[] = {
        {"wide element", {0, 0, 100, 40}, 1, {0, 0}, 1.16, 1.16},
        {"square capped", {0, 0, 40, 40}, 1, {0, 0}, 1.25, 1.25},
        {"half press", {0, 0, 100, 40}, 0.5, {0, 0}, 1.08, 1.08},
        {"pull stretches along x", {0, 0, 100, 40}, 0, {20, 0}, 1.1, 1.0},
        {"pull and press", {0, 0, 100, 40}, 1, {-20, 8}, 1.1 * 1.16, 1.1 * 1.16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PressMatrix m = PressMatrix::compute(c.surface, c.press, c.pull);
        EXPECT_NEAR(m.scaleX, c.scaleX, 1e-12);
        EXPECT_NEAR(m.scaleY, c.scaleY, 1e-12);
        // The surface centre moves exactly by the pull.
        const PressPoint centre{c.surface.left + c.surface.width / 2,
                                c.surface.top + c.surface.height / 2};
        const PressPoint moved = m.map(centre);
        EXPECT_NEAR(moved.x, centre.x + c.pull.x, 1e-12);
        EXPECT_NEAR(moved.y, centre.y + c.pull.y, 1e-12);
    }
}

TEST(PressMatrix, RestIsTheIdentity)
{
    EXPECT_TRUE(PressMatrix::compute({0, 0, 30, 50}, 0, {0, 0}).isIdentity());
    // The scale is about the visible surface's centre, not the box's.
    const PressMatrix m = PressMatrix::compute({10, 10, 40, 40}, 1, {0, 0});
    EXPECT_EQ(m.map({30, 30}), (PressPoint{30, 30}));
}

TEST(PressHitPosition, ReachesTheElementInsideItsVisualArea)
{
    const double w = 100;
    const double h = 40;
    const PressMatrix pressed = PressMatrix::compute({0, 0, w, h}, 1, {0, 0});
    const PressMatrix rest = PressMatrix::compute({0, 0, w, h}, 0, {0, 0});
    struct Case {
        const char* name;
        double press;
        const PressMatrix& matrix;
        PressPoint position;
        std::optional<PressPoint> expected;
    };
    const Case cases[] = {
        {"inside", 1, pressed, {50, 20}, PressPoint{50, 20}},
        {"outside at rest", 0, rest, {-2, 20}, std::nullopt},
        {"just left of a pressed element", 1, pressed, {-2, 20}, PressPoint{0, 20}},
        {"just below a pressed element", 1, pressed, {50, 41}, PressPoint{50, h - 1e-10}},
        {"beyond the enlarged area", 1, pressed, {-20, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressHitPosition(w, h, c.press, {0, 0}, c.matrix, c.position), c.expected);
    }
}

} // namespace
} // namespace lumiq
