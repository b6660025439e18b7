/*
 * Wraps a coloured row in animatedEffect, drives its animation by hand and checks three outcomes
 * together: the progress the row can read, the scale in the render tree and the pixels drawn. The
 * controller is first set to fixed values and then run in reverse, to cover the way back to rest.
 */
#include "lumiq_ui/lists/effect.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_transform.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/stack_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

constexpr toolkit::Color kRow{0xFF2040C0};

// How many pixels of the row's colour lie on one row of the image.
int rowWidthAt(const QImage& image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += testing::near(image.pixel(x, y), kRow.argb(), 8) ? 1 : 0;
    return count;
}

TEST(AnimatedEffect, TheLiftedRowGrowsByTwoPercentAndTellsTheRowHowFarItLifted)
{
    toolkit::HeadlessView view({200, 200});
    toolkit::AnimationControllerOptions options;
    options.duration = std::chrono::milliseconds(200);
    toolkit::AnimationController drag(view.scheduler(), options);
    // Stays at -1 when the probe finds no provider above it, which can't be mistaken for a real
    // progress of 0.
    double seen = -1.0;
    // A 100 × 50 row that reads the lift it is shown with.
    auto row = std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
        toolkit::DecoratedBox::colored(kRow, toolkit::ConstrainedBox::sized(100, 50)),
        pelaxon::testing::probe([&seen](toolkit::BuildContext& context) {
            const auto* provider = ProxyDecoratorProvider::maybeOf(context);
            seen = provider ? provider->progress() : -1.0;
        })});
    view.setContent(testing::onPage({50, 50}, animatedEffect(row, drag)));
    view.pump();

    // Progress is eased rather than linear: a quarter of the way gives 0.129, so the scale there
    // is 1 + 0.02 × 0.129, about 1.0026.
    const struct {
        double value;
        double progress;
    } cases[] = {{0.0, 0.0}, {0.25, 0.129}, {0.5, 0.5}, {1.0, 1.0}};
    for (const auto& c : cases) {
        drag.setValue(c.value);
        // The new value reaches the probe and the transform with this frame, so both are read
        // after it.
        view.pump();
        const auto* transform =
            testing::findRender<toolkit::RenderTransform>(view.root().renderView());
        ASSERT_TRUE(transform);
        const QTransform matrix = transform->effectiveTransform();
        EXPECT_NEAR(seen, c.progress, 0.002) << c.value;
        EXPECT_NEAR(matrix.m11(), 1.0 + 0.02 * c.progress, 1e-4) << c.value;
        EXPECT_NEAR(matrix.m22(), 1.0 + 0.02 * c.progress, 1e-4) << c.value;
    }
    // Fully lifted the row is 102 wide about its centre.
    const QImage lifted = view.render();
    // The row spans 50 to 150. Scaled by 1.02 about 100 it spans 49 to 151, which is why pixel 49
    // is now covered.
    EXPECT_EQ(rowWidthAt(lifted, 75), 102);
    EXPECT_TRUE(testing::near(lifted.pixel(49, 75), kRow.argb(), 8));

    // Dropped, it shrinks back with the animation.
    drag.reverse();
    view.pump();
    // Longer than the 200 ms the animation lasts, so it has finished.
    view.advance(std::chrono::milliseconds(250));
    EXPECT_DOUBLE_EQ(seen, 0.0);
    EXPECT_EQ(rowWidthAt(view.render(), 75), 100);
    EXPECT_TRUE(view.isIdle());
    // The controller is declared after the view and so destroyed before it. Emptying the view
    // takes down the content that uses the controller while it still exists.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.pump();
}

} // namespace
} // namespace lumiq
