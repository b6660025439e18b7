/*
 * Checks the angle an ExpandIcon is drawn at when it first appears, during its turn and at rest. A
 * new icon goes into the same view for a changed state, so the chevron already shown has to turn
 * to it. The angle is read back from the render tree.
 */
#include "lumiq_ui/indicators/expand_icon.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// The chevron's turn, in turns, as drawn.
double turnOf(toolkit::HeadlessView& view)
{
    auto* transform = testing::findRender<toolkit::RenderTransform>(view.root().renderView());
    const QTransform matrix = transform->effectiveTransform();
    const double turns = std::atan2(matrix.m12(), matrix.m11()) / (2 * M_PI);
    // atan2 gives -0.5 to 0.5 turns, so a negative angle moves up by one, as -0.25 to 0.75. The
    // 1e-9 margin keeps rounding at rest from reading as a whole turn.
    return turns < -1e-9 ? turns + 1.0 : turns;
}

TEST(ExpandIcon, StartsTurnedWhenExpandedAndTurnsIn200MsEvenWithAnimationsDisabled)
{
    toolkit::HeadlessView view({100, 100});
    toolkit::MediaFacts facts;
    facts.size = QSizeF(100, 100);
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    const auto show = [&view](bool expanded) {
        view.setContent(testing::onPage({20, 20}, std::make_shared<ExpandIcon>(expanded)));
        view.pump();
    };
    show(true);
    EXPECT_NEAR(turnOf(view), 0.5, 1e-9);
    EXPECT_TRUE(view.isIdle());

    show(false);
    view.advance(milliseconds(100));
    const double midway = turnOf(view);
    EXPECT_GT(midway, 0.0);
    EXPECT_LT(midway, 0.5);
    view.advance(milliseconds(120));
    EXPECT_NEAR(turnOf(view), 0.0, 1e-9);
    // The frame that draws the last turn is the last one.
    view.advance(milliseconds(100));
    EXPECT_TRUE(view.isIdle());

    show(true);
    view.advance(milliseconds(220));
    EXPECT_NEAR(turnOf(view), 0.5, 1e-9);
}

} // namespace
} // namespace lumiq
