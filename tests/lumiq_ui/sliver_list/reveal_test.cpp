/*
 * Checks how a ListController brings a row to the middle of the viewport when its position is
 * merely estimated. jumpToIndex moves the scroll position at once, using the estimate of 64 per
 * row, and leaves a pending reveal on the list's render object. Once a later layout has built the
 * row, the position is corrected by its real extent and the reveal is dropped. The tests therefore
 * look at the state between the jump and the next pump, and again after it. RevealScene holds the
 * heights, controllers and view that these steps share.
 */
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/sliver_list/estimating_sliver_list.h"
#include "lumiq_ui/sliver_list/render_object.h"

#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"

#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using toolkit::BuildContext;
using toolkit::ComponentPtr;
using toolkit::RenderBox;
using toolkit::RenderObject;
using toolkit::RenderViewport;

// Rows that the first screen measures are as estimated, so that the estimates stand for
// everything; further down they vary.
std::vector<double> revealHeights(std::size_t count)
{
    std::vector<double> heights(count);
    for (std::size_t i = 0; i < count; ++i)
        heights[i] = i < 20 ? 64.0 : 30.0 + double((i * 53) % 71);
    return heights;
}

ComponentPtr revealList(const std::vector<double>& heights, ListController& controller)
{
    toolkit::SliverChildBuilderDelegate delegate{
        [&heights](BuildContext&, int index) -> ComponentPtr {
            // The heights are read through a reference whenever a row is built, so the vector has
            // to outlive the list.
            return toolkit::ConstrainedBox::sized(std::nullopt, heights[std::size_t(index)],
                                                  toolkit::testing::filled());
        },
        int(heights.size()),
        {}};
    return std::make_shared<EstimatingSliverList>(
        std::move(delegate), [](std::optional<std::size_t>, double) { return 64.0; }, &controller);
}

// Estimating lists in one 640-high viewport, each with its controller.
struct RevealScene {
    explicit RevealScene(std::size_t lists, std::size_t count = 10'000)
        : heights(revealHeights(count)), controllers(lists), view({400, 640})
    {
        std::vector<ComponentPtr> slivers;
        for (ListController& controller : controllers)
            slivers.push_back(revealList(heights, controller));
        toolkit::ScrollViewOptions options;
        options.scrollable.controller = &scroll;
        view.setContent(std::make_shared<toolkit::CustomScrollView>(options, std::move(slivers)));
        view.pump();
    }

    std::vector<RenderEstimatingSliverList*> lists()
    {
        // The tree is walked afresh at each call, so the pointers reflect the current content. The
        // tests index the result in the order in which the slivers were given.
        std::vector<RenderEstimatingSliverList*> found;
        std::function<void(RenderObject&)> visit = [&](RenderObject& node) {
            if (auto* list = dynamic_cast<RenderEstimatingSliverList*>(&node))
                found.push_back(list);
            node.visitChildren(visit);
        };
        visit(view.root().renderView());
        return found;
    }
    RenderViewport& viewport()
    {
        std::function<RenderViewport*(RenderObject&)> find = [&](RenderObject& node) {
            if (auto* hit = dynamic_cast<RenderViewport*>(&node))
                return hit;
            RenderViewport* result = nullptr;
            node.visitChildren([&](RenderObject& child) {
                if (!result)
                    result = find(child);
            });
            return result;
        };
        // Needs a viewport in the tree, so it can't be called once the scroll view has been
        // replaced.
        return *find(view.root().renderView());
    }
    // The centre of the row in the viewport, when it is built.
    std::optional<double> centreOf(std::size_t index, std::size_t list = 0)
    {
        // Measured from the top of the viewport, so a centred row gives 320, half of 640. Rows
        // that are not built have no render box and give nullopt.
        for (const RenderBox* child : lists().at(list)->children()) {
            if (std::size_t(toolkit::RenderSliverMultiBoxAdaptor::indexOf(*child)) == index)
                return child->transformTo(&viewport()).mapRect(child->paintBounds()).center().y();
        }
        return std::nullopt;
    }
    double pixels() const { return scroll.position().pixels(); }

    // Members are destroyed in reverse order, so the view goes before the scroll controller, the
    // list controllers and the heights that its content refers to.
    std::vector<double> heights;
    std::vector<ListController> controllers;
    toolkit::ScrollController scroll;
    toolkit::HeadlessView view;
    test_support::PageTester tester{view};
};

TEST(ListReveal, AnUnbuiltItemIsCentredExactlyAfterTheJump)
{
    RevealScene scene(1);
    ASSERT_TRUE(scene.controllers[0].isAttached());
    scene.controllers[0].jumpToIndex(5000, scene.scroll);
    // The estimate: 5,000 × 64 + 32 − 320.
    EXPECT_EQ(scene.pixels(), 319'712.0);
    // Row 5000 is really 30 + (5000 × 53) % 71 = 58 high, not 64, so the estimated position has to
    // be corrected. A single frame must be enough for that.
    scene.view.pump();
    ASSERT_TRUE(scene.centreOf(5000));
    EXPECT_NEAR(*scene.centreOf(5000), 320.0, 1e-9);
    EXPECT_FALSE(scene.lists()[0]->pendingReveal());
    // And it stays there once the cache area is filled in.
    scene.tester.pumpAndSettle();
    EXPECT_NEAR(*scene.centreOf(5000), 320.0, 1e-9);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(ListReveal, TheFirstItemAtTheTopChangesNothing)
{
    RevealScene scene(1);
    // Centring row 0 would need 32 − 320 = −288, which lies before the start, so the position
    // stays at 0.
    scene.controllers[0].jumpToIndex(0, scene.scroll);
    scene.tester.pumpAndSettle();
    EXPECT_EQ(scene.pixels(), 0.0);
}

TEST(ListReveal, TheLastItemStaysPendingUntilBuiltAndStopsAtTheNewMaximum)
{
    RevealScene scene(1);
    // The estimate is 9999 × 64 + 32 − 320 = 639,648, while the estimated maximum is 640,000 − 640
    // = 639,360.
    scene.controllers[0].jumpToIndex(9999, scene.scroll);
    const auto& pending = scene.lists()[0]->pendingReveal();
    ASSERT_TRUE(pending);
    // Past the maximum: no target, so no scroll can abandon it.
    EXPECT_FALSE(pending->targetPixels);
    scene.tester.pumpAndSettle();
    EXPECT_FALSE(scene.lists()[0]->pendingReveal());
    EXPECT_DOUBLE_EQ(scene.pixels(), scene.scroll.position().maxScrollExtent());
    ASSERT_TRUE(scene.centreOf(9999));
    // Centre plus half the height is the row's bottom edge, which must meet the bottom of the
    // viewport.
    EXPECT_DOUBLE_EQ(*scene.centreOf(9999) + scene.heights[9999] / 2, 640.0);
}

TEST(ListReveal, AUserScrollBeforeTheNextLayoutAbandonsTheReveal)
{
    struct Case {
        double scroll;
        bool kept;
    };
    // A move of exactly 1 still counts as the same position, while 1.5 does not. Either way the
    // reveal is gone after the layout, so the two cases differ just in where the row ends up.
    for (const Case& c : {Case{1.0, true}, Case{1.5, false}}) {
        RevealScene scene(1);
        scene.controllers[0].jumpToIndex(5000, scene.scroll);
        scene.scroll.jumpTo(scene.pixels() + c.scroll);
        scene.view.pump();
        EXPECT_FALSE(scene.lists()[0]->pendingReveal());
        // A kept reveal makes the estimate exact and leaves the user's scroll on top.
        const double centre = scene.centreOf(5000).value();
        // Kept, the row is centred first and then shifted by the user's scroll: 320 − 1 = 319.
        if (c.kept)
            EXPECT_NEAR(centre, 320.0 - c.scroll, 1e-9) << c.scroll;
        else
            EXPECT_GT(std::abs(centre - (320.0 - c.scroll)), 1e-3) << c.scroll;
    }
}

TEST(ListReveal, ARevealClearsThatOfAnEarlierListOnly)
{
    {
        // Nothing is pumped between the jumps and the checks, so it is jumpToIndex that clears the
        // reveal, not a layout. Here the jump in the second list drops the one pending in the
        // first.
        RevealScene scene(2, 100);
        scene.controllers[0].jumpToIndex(90, scene.scroll);
        scene.controllers[1].jumpToIndex(50, scene.scroll);
        EXPECT_FALSE(scene.lists()[0]->pendingReveal());
        EXPECT_TRUE(scene.lists()[1]->pendingReveal());
    }
    {
        // The same jumps in the opposite order: a reveal in the first list leaves the one in the
        // second pending.
        RevealScene scene(2, 100);
        scene.controllers[1].jumpToIndex(50, scene.scroll);
        scene.controllers[0].jumpToIndex(90, scene.scroll);
        EXPECT_TRUE(scene.lists()[0]->pendingReveal());
        EXPECT_TRUE(scene.lists()[1]->pendingReveal());
    }
}

TEST(ListReveal, AnIndexPastTheItemsIsIgnored)
{
    RevealScene scene(1, 100);
    // The rows around this position are among the first 20, whose real height equals the estimate,
    // so layout has no error to correct and the position stays at 300.
    scene.scroll.jumpTo(300);
    scene.view.pump();
    // Valid indices are 0 to 99, so 100 is the first one out of range. It must neither move the
    // position nor leave a reveal behind.
    scene.controllers[0].jumpToIndex(100, scene.scroll);
    EXPECT_EQ(scene.pixels(), 300.0);
    EXPECT_FALSE(scene.lists()[0]->pendingReveal());
}

TEST(ListReveal, AListLetsItsControllerGoWhenItLeaves)
{
    RevealScene scene(1, 100);
    ListController& controller = scene.controllers[0];
    ASSERT_TRUE(controller.isAttached());
    // The controller belongs to the scene and outlives the list, so it must not remain tied to a
    // render object that has left the tree.
    scene.view.setContent(toolkit::testing::filled());
    scene.view.pump();
    EXPECT_FALSE(controller.isAttached());
}

} // namespace
} // namespace lumiq
