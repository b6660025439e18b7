/*
 * Tests a bar of four destinations, 400 wide, by the geometry of the capsules that mark the
 * selection and by the indices its callback reports. show() rebuilds the bar under the same key
 * with another selection, which is what sets the capsules moving; the tests then advance the clock
 * and measure the transformed boxes.
 */
#include "lumiq_ui/chrome/navigation_bar.h"

#include "tests/lumiq_ui/chrome/chrome_stage.h"

#include "toolkit/rendering/render_decorated_box.h"
#include "toolkit/rendering/render_opacity.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::globalRectOf;

class NavigationBars : public ::testing::Test {
protected:
    void show(int selected)
    {
        std::vector<NavigationDestination> destinations;
        for (int i = 0; i < 4; ++i)
            destinations.push_back(
                {toolkit::ConstrainedBox::sized(24, 24, nullptr), QString("Page %1").arg(i)});
        view.setContent(testing::inWindow(
            view,
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{400, 400, 0, toolkit::kInfinity},
                    std::make_shared<NavigationBar>(std::move(destinations), selected,
                                                    [this](int index) { picked.push_back(index); }),
                    bar.key()),
                toolkit::Alignment::bottomCenter)));
        view.pump();
    }

    // The capsules' boxes, one per destination, in order.
    std::vector<toolkit::RenderDecoratedBox*> capsules()
    {
        // The icons are plain sized boxes, so the decorated boxes below the key are the capsules
        // alone. The boxes belong to the render tree, so the list is fetched anew for each
        // measurement.
        std::vector<toolkit::RenderDecoratedBox*> found;
        std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& node) {
            if (auto* box = dynamic_cast<toolkit::RenderDecoratedBox*>(&node))
                found.push_back(box);
            node.visitChildren(walk);
        };
        walk(*bar.currentRenderBox());
        return found;
    }

    toolkit::GlobalKey bar;
    std::vector<int> picked;
    // Declared last and so destroyed first, while the key and the list its callback writes to
    // still exist.
    toolkit::HeadlessView view{{400, 300}};
};

TEST_F(NavigationBars, SharesTheWidthAndStandsClearOfTheBottomInset)
{
    testing::setPadding(view, {0, 0, 0, 20});
    show(1);
    // 80 for the bar itself and 20 for the inset below it.
    EXPECT_EQ(globalRectOf(bar).height(), 100);
    const std::vector<toolkit::RenderDecoratedBox*> pills = capsules();
    ASSERT_EQ(pills.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QRectF pill = globalRectOf(*pills[i]);
        // 400 shared by 4 gives slots of 100, with centres at 50, 150, 250 and 350.
        EXPECT_NEAR(pill.center().x(), 50 + 100 * i, 1e-9);
        // Only the selected destination's capsule is grown out.
        EXPECT_EQ(pill.size(), QSizeF(i == 1 ? 64 : 0, 32));
    }
    // The bar spans 200 to 300 in height and its inset starts at 280, so this point lies within
    // the last slot.
    view.tap({350, 240});
    EXPECT_EQ(picked, std::vector<int>{3});
}

TEST_F(NavigationBars, GrowsTheNewCapsuleOutOfItsCentreOverHalfASecond)
{
    show(0);
    show(2);
    // Maps a fixed 64 by 32 rectangle, so the result shows the capsule's transform alone: a
    // horizontal scale of 0.5 gives 32.
    const auto widthOf = [this](int index) {
        return capsules()[index]->transformTo(nullptr).mapRect(QRectF(0, 0, 64, 32)).width();
    };
    view.advance(milliseconds(16));
    EXPECT_LT(widthOf(2), 64);
    EXPECT_GT(widthOf(0), 0);
    // Now 266 ms in, with the growth still under way; the 300 ms further down bring it to 566 ms,
    // past the half second.
    view.advance(milliseconds(250));
    const double halfway = widthOf(2);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 64);
    // Slot 2 is centred at 50 + 2 * 100 = 250, and the capsule must stay centred there while it
    // grows.
    EXPECT_NEAR(capsules()[2]->transformTo(nullptr).mapRect(QRectF(0, 0, 64, 32)).center().x(), 250,
                1e-9);
    view.advance(milliseconds(300));
    EXPECT_NEAR(widthOf(2), 64, 1e-9);
    EXPECT_NEAR(widthOf(0), 0, 1e-9);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(NavigationBars, MovesTheCapsuleAtOnceWhenThePlatformDisablesAnimations)
{
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.disableAnimations = true;
    view.setMediaFacts(facts);
    show(0);
    show(2);
    view.pump();
    // Full width without any time advanced.
    EXPECT_NEAR(globalRectOf(*capsules()[2]).width(), 64, 1e-9);
    EXPECT_NEAR(globalRectOf(*capsules()[0]).width(), 0, 1e-9);
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace lumiq
