/*
 * Drives a five-page tab view through its controller and through touch, and compares what the
 * controller says with what is drawn. The scene keeps the last page position from scroll
 * notifications and finds visible pages by their colours in a rendered row. Both depend on frames
 * having run, so its helpers pump after a change and the tests advance time before they look.
 * Animated selection, far jumps, swipes and a replaced controller are covered.
 */
#include "lumiq_ui/navigation/tab_view.h"

#include "toolkit/animation/curves.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/tab_controller.h"

#include <gtest/gtest.h>

#include <set>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::PointerDeviceKind;

// The colours are opaque and all different, because a page is recognised by an exact match of the
// whole pixel.
const toolkit::Color kPageColors[] = {toolkit::Color(0xFFE04040), toolkit::Color(0xFF40B040),
                                      toolkit::Color(0xFF4040E0), toolkit::Color(0xFFE0C040),
                                      toolkit::Color(0xFF40C0C0)};
const toolkit::Color kNewPageColor(0xFF202020);

// Four or five pages of one colour each in a 300 × 200 view, and what the pages last reported.
struct TabScene {
    // Declared before the controller, which takes the view's scheduler in its constructor.
    toolkit::HeadlessView view{QSizeF(300, 200)};
    toolkit::TabController tabs;
    double page = 0.0;

    explicit TabScene(int initialIndex = 0) : tabs(view.scheduler(), 5, initialIndex)
    {
        show(tabs, pages());
    }
    // Members are destroyed in reverse order, the controller before the view. Emptying the view
    // first unmounts the tab view, which would otherwise outlive the controller it refers to.
    ~TabScene()
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.pump();
    }

    // With a colour given, all five pages take it, so replaced children can be told from the first
    // set but not from each other.
    static std::vector<toolkit::ComponentPtr> pages(std::optional<toolkit::Color> all = {})
    {
        std::vector<toolkit::ComponentPtr> children;
        for (const toolkit::Color color : kPageColors)
            children.push_back(toolkit::DecoratedBox::colored(all.value_or(color)));
        return children;
    }

    void show(toolkit::TabController& controller, std::vector<toolkit::ComponentPtr> children)
    {
        view.setContent(
            std::make_shared<toolkit::NotificationListener<toolkit::ScrollNotification>>(
                [this](toolkit::ScrollNotification& notification) {
                    const auto& metrics = notification.metrics();
                    // Position in pages: 150 px scrolled in the 300 px viewport gives 0.5.
                    // Returning false lets the notification travel on.
                    page = metrics.pixels / metrics.viewportDimension;
                    return false;
                },
                std::make_shared<TabBarView>(controller, std::move(children))));
        view.pump();
    }

    // The pages whose colours show along the middle row.
    std::set<int> visiblePages()
    {
        const QImage image = view.render();
        std::set<int> seen;
        for (int x = 0; x < image.width(); ++x) {
            // The alpha bits are forced on so that the comparison rests on colour alone. A pixel
            // blended at the edge between two pages matches no entry and is ignored.
            const QRgb pixel = image.pixel(x, 100) | 0xFF000000u;
            for (int index = 0; index < 5; ++index) {
                if (pixel == kPageColors[index].argb())
                    seen.insert(index);
            }
            if (pixel == kNewPageColor.argb())
                seen.insert(-1);
        }
        return seen;
    }

    void selectTab(int index)
    {
        tabs.animateTo(index, milliseconds(300), toolkit::curves::easeInOut());
        view.pump();
    }
};

TEST(TabBarView, TheNextTabMovesThePagesOver300MsAndNewChildrenWaitForTheEnd)
{
    TabScene scene;
    scene.selectTab(1);
    scene.view.advance(milliseconds(150));
    // Wide bounds: they show that the pages are between the two tabs without fixing the exact
    // point of the easing.
    EXPECT_GT(scene.page, 0.2);
    EXPECT_LT(scene.page, 0.95);
    EXPECT_EQ(scene.visiblePages(), (std::set<int>{0, 1}));

    // Children replaced while the pages move show once the move has ended.
    scene.show(scene.tabs, TabScene::pages(kNewPageColor));
    EXPECT_EQ(scene.visiblePages(), (std::set<int>{0, 1}));
    // The pages start on the frame after the tab's animation first ticks, itself a frame
    // after the selection.
    scene.view.advance(milliseconds(200));
    EXPECT_DOUBLE_EQ(scene.page, 1.0);
    // The waiting children are taken in on the frame after the move ends, so the position is
    // already 1 before the new colour shows.
    scene.view.pump();
    EXPECT_EQ(scene.visiblePages(), (std::set<int>{-1}));
    EXPECT_EQ(scene.tabs.index(), 1);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(TabBarView, ATabFarAwayShowsOnlyTheLeftPageAndTheTargetAndRestoresTheOrder)
{
    const struct {
        int from;
        int to;
    } cases[] = {{0, 3}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        TabScene scene(c.from);
        scene.selectTab(c.to);
        // Twenty steps of 20 ms span 400 ms, so the whole move is sampled, its first and last
        // frames included.
        for (int frame = 0; frame < 20; ++frame) {
            const std::set<int> seen = scene.visiblePages();
            for (const int index : seen)
                EXPECT_TRUE(index == c.from || index == c.to) << "page " << index;
            scene.view.advance(milliseconds(20));
        }
        scene.view.advance(milliseconds(100));
        EXPECT_DOUBLE_EQ(scene.page, c.to);
        EXPECT_EQ(scene.visiblePages(), (std::set<int>{c.to}));

        // Back in order, the neighbour on the way shows its own page.
        const int between = c.from < c.to ? c.to - 1 : c.to + 1;
        // Both cases give page 2: 3 - 1 and 1 + 1. It was skipped over on the way, so an order
        // left rearranged would show here as a wrong colour.
        scene.selectTab(between);
        scene.view.advance(milliseconds(150));
        EXPECT_EQ(scene.visiblePages(), (std::set<int>{between, c.to}));
        scene.view.advance(milliseconds(200));
    }
}

TEST(TabBarView, HalfASwipeMovesTheOffsetAndAReleaseSettlesTheIndex)
{
    const struct {
        int index;
        // Leftwards drags show the next page.
        double direction;
        // In pages and signed: from index 2, half a page back is -0.5.
        double offset;
        int settled;
    } cases[] = {{0, -1.0, 0.5, 1}, {2, 1.0, -0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TabScene scene(c.index);
        QPointF at(150, 100);
        scene.view.pointerDown(at, PointerDeviceKind::Touch);
        // Past the slop first; from there the pages follow the finger one to one.
        for (int step = 0; step < 3; ++step) {
            scene.view.advance(milliseconds(16));
            at.rx() += c.direction * 15;
            scene.view.pointerMove(at, PointerDeviceKind::Touch);
        }
        // Part of the 45 px is used up before the drag is recognised, so the offset reached is
        // read here instead of being assumed.
        const double started = scene.tabs.offset();
        ASSERT_NE(started, 0.0);
        scene.view.advance(milliseconds(16));
        // Moves the rest of the way to half a page. Had the drag reached 0.1, this would add 0.4 ×
        // 300 = 120 px in the drag's direction.
        at.rx() += c.direction * (std::abs(c.offset) - std::abs(started)) * 300;
        scene.view.pointerMove(at, PointerDeviceKind::Touch);
        EXPECT_NEAR(scene.tabs.offset(), c.offset, 1e-9);
        // The index holds still during the drag; the offset alone carries the movement until the
        // release.
        EXPECT_EQ(scene.tabs.index(), c.index);

        // A little further and held still, the release settles on the nearer page.
        scene.view.advance(milliseconds(16));
        // 30 px are a tenth of a page, which takes the drag from 0.5 to 0.6 and makes the
        // neighbour the nearer one.
        at.rx() += c.direction * 30;
        scene.view.pointerMove(at, PointerDeviceKind::Touch);
        // Holding still lets the speed die down, so the distance decides where the pages settle
        // and not a fling.
        scene.view.advance(milliseconds(300));
        scene.view.pointerUp(at, PointerDeviceKind::Touch);
        scene.view.advance(milliseconds(3000));
        EXPECT_EQ(scene.tabs.index(), c.settled);
        EXPECT_DOUBLE_EQ(scene.tabs.offset(), 0.0);
        EXPECT_DOUBLE_EQ(scene.page, c.settled);
        EXPECT_TRUE(scene.view.isIdle());
    }
}

TEST(TabBarView, AReplacedControllerJumpsToItsIndexAndAloneDrivesThePages)
{
    TabScene scene;
    // Created after the scene and so destroyed before it, while the scene's view would still be
    // using it.
    toolkit::TabController other(scene.view.scheduler(), 5, 3);
    scene.show(other, TabScene::pages());
    EXPECT_DOUBLE_EQ(scene.page, 3.0);
    EXPECT_EQ(scene.visiblePages(), (std::set<int>{3}));
    EXPECT_TRUE(scene.view.isIdle()) << "a jump, not an animation";

    // Selects on the scene's own controller, which the tab view has let go of: its index may
    // change, but the pages must stay at 3.
    scene.selectTab(1);
    scene.view.advance(milliseconds(400));
    EXPECT_EQ(scene.visiblePages(), (std::set<int>{3}));
    other.animateTo(4, milliseconds(300), toolkit::curves::easeInOut());
    scene.view.pump();
    scene.view.advance(milliseconds(400));
    EXPECT_EQ(scene.visiblePages(), (std::set<int>{4}));
    // Gives the pages back to the scene's controller before the other one goes out of scope.
    scene.show(scene.tabs, TabScene::pages());
}

} // namespace
} // namespace lumiq
