/*
 * Checks that a title has a tooltip just while it is cut off, by counting pointer listeners in the
 * render tree and comparing with the count at a width where the title fits. Frames are pumped one
 * at a time, because the cut is noticed while painting and the tooltip can only follow in the next
 * frame.
 */
#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_pointer_listener.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

// Pointer listeners: a tooltip brings its own, the header none.
int tooltipsIn(toolkit::RenderObject& node)
{
    int found = dynamic_cast<toolkit::RenderPointerListener*>(&node) ? 1 : 0;
    node.visitChildren([&found](toolkit::RenderObject& child) { found += tooltipsIn(child); });
    return found;
}

// A header of a given width at (20, 20), counted in the tooltips it holds.
class CutTextScene : public ::testing::Test {
protected:
    // Does not pump, so the caller decides how many frames the new width gets.
    void show(double width, const QString& title)
    {
        view.setContent(testing::onPage(
            {20, 20}, std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                          width, std::nullopt, std::make_shared<InfoHeader>(Info{title})))));
    }
    [[nodiscard]] int tooltips() { return tooltipsIn(view.root().renderView()); }

    toolkit::HeadlessView view{QSizeF(500, 200)};
};

TEST_F(CutTextScene, ATitleGetsItsTooltipAFrameAfterItIsCutAndLosesItWhenItFits)
{
    const QString title = "Subscription traffic of every node in the group";
    show(400, title);
    view.pump();
    view.pump();
    // The baseline for the later comparisons, so the test needs no fixed number of listeners.
    const int fitting = tooltips();

    show(60, title);
    view.pump();
    EXPECT_EQ(tooltips(), fitting) << "the cut is found while painting";
    view.pump();
    EXPECT_GT(tooltips(), fitting);

    show(400, title);
    view.pump();
    view.pump();
    EXPECT_EQ(tooltips(), fitting);
    // Shows that finding the cut and rebuilding do not keep triggering each other.
    view.advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(CutTextScene, AnEmptyTitleNeverGetsATooltip)
{
    show(400, "");
    view.pump();
    const int fitting = tooltips();
    // Even a width of 1 cuts nothing from an empty title.
    show(1, "");
    view.pump();
    view.pump();
    EXPECT_EQ(tooltips(), fitting);
}

} // namespace
} // namespace lumiq
