#include "lumiq_ui/fade_box.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/gesture_detector.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

constexpr toolkit::Color kPart{0xFF2040E0};

TEST(FadeSlideEnterTest, ThePartFadesInOverAQuarterAndRisesTwelvePixels)
{
    toolkit::HeadlessView view({200, 200});
    toolkit::AnimationController entrance(view.scheduler());
    int taps = 0;
    toolkit::GestureCallbacks tapping;
    tapping.onTap = [&taps] { ++taps; };
    // A 40 × 40 part resting at (20, 20).
    view.setContent(testing::onPage(
        {20, 20}, std::make_shared<FadeSlideEnterTransition>(
                      entrance, 12, toolkit::Axis::Vertical,
                      std::make_shared<toolkit::GestureDetector>(
                          tapping, toolkit::DecoratedBox::colored(
                                       kPart, toolkit::ConstrainedBox::sized(40, 40))))));
    const struct {
        double value;
        double opacity;
        double below;
    } cases[] = {{0.0, 0.0, 12.0}, {0.25, 1.0, 2.0}, {0.5, 1.0, 0.6}, {1.0, 1.0, 0.0}};
    for (const auto& c : cases) {
        entrance.setValue(c.value);
        view.pump();
        EXPECT_DOUBLE_EQ(FadeSlideEnterTransition::opacityAt(c.value), c.opacity);
        EXPECT_NEAR(12 * FadeSlideEnterTransition::travelLeftAt(c.value), c.below, 0.35) << c.value;
        const QImage image = view.render();
        // The part's top edge is drawn where the travel left puts it.
        const int top = 20 + int(std::ceil(12 * FadeSlideEnterTransition::travelLeftAt(c.value)));
        if (c.opacity == 0) {
            EXPECT_EQ(image.pixel(40, top + 5), testing::kPage.argb());
        } else {
            EXPECT_EQ(image.pixel(40, top + 1), kPart.argb()) << c.value;
            EXPECT_NE(image.pixel(40, top - 2), kPart.argb()) << c.value;
        }
    }

    // During its rise the part is hit where it is drawn, not where it will rest.
    entrance.setValue(0.1);
    view.pump();
    const double below = 12 * FadeSlideEnterTransition::travelLeftAt(0.1);
    ASSERT_GT(below, 4);
    view.tap({40, 20 + below - 2});
    view.pump();
    EXPECT_EQ(taps, 0);
    view.tap({40, 20 + below + 2});
    view.pump();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(view.isIdle());
    // Let go of the animation before it goes.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.pump();
}

} // namespace
} // namespace lumiq
