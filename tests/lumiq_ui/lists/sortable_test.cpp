/*
 * Drives a reorderable list with pointers and keys in a headless view and checks which moves it
 * reports, how it scrolls and how the slot at a row's end changes with sort mode. SortScene holds
 * the list, its scroll controller and the recorded calls. A test calls show first, which mounts
 * the list, then acts and advances the view's clock so that holds, scrolling and animations can
 * run. Calling show again changes the scope of the list already on screen, so the transition
 * itself can be watched.
 */
#include "lumiq_ui/lists/effect.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"

#include "tests/lumiq_ui/lists/list_scene.h"

#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using testing::renderNodesOf;

// None leaves the SortModeScope out altogether, while Off puts one in that says false.
enum class Scope { None, Off, On };

// Kit rows 56 high in a reorderable kit list 300 × 400 at the view's top-left, under a sort-mode
// scope (or none); the lifted row gets the kit's proxy effect.
struct SortScene {
    // Moves are recorded as (from, to) and not carried out, so the rows keep their indices and
    // order after a reorder.
    std::vector<std::pair<int, int>> reorders;
    std::vector<int> trailingPresses;
    // The list holds a pointer to this controller. Declared ahead of the view and the list, it is
    // destroyed after them.
    toolkit::ScrollController controller;
    toolkit::HeadlessView view{QSizeF(300, 400)};
    int count;
    // A 48 × 48 control at the trailing edge of every row, else none.
    bool trailing;

    toolkit::ComponentPtr list;
    toolkit::OverlayEntryPtr entry;

    SortScene(int count, bool trailing) : count(count), trailing(trailing) {}

    // Shows the list, or shows it again under another scope.
    void show(Scope scope)
    {
        toolkit::ReorderableListOptions items;
        items.itemCount = count;
        items.onReorder = [this](int from, int to) { reorders.emplace_back(from, to); };
        items.proxyDecorator = [](toolkit::ComponentPtr child, int,
                                  toolkit::Animation<double>& lift) {
            return animatedEffect(std::move(child), lift);
        };
        items.itemBuilder = [this](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
            DecorationListItemOptions options;
            if (trailing) {
                toolkit::PointerListenerCallbacks presses;
                // Recorded on pointer down, so a press counts even if it never becomes a tap.
                presses.onDown = [this, index](const toolkit::PointerEvent&) {
                    trailingPresses.push_back(index);
                };
                options.trailing = std::make_shared<toolkit::Listener>(
                    std::move(presses), toolkit::ConstrainedBox::sized(48, 48),
                    toolkit::HitTestBehavior::Opaque);
            }
            return std::make_shared<SortableItem>(
                index, std::make_shared<ItemPositionProvider>(
                           itemPositionForIndex(index, count),
                           std::make_shared<DecorationListItem>(
                               std::make_shared<toolkit::Text>(QStringLiteral("Row %1").arg(index)),
                               options)));
        };
        LumiqReorderableListOptions options;
        options.scrollController = &controller;
        list = std::make_shared<LumiqReorderableListView>(items, options);
        if (scope != Scope::None)
            list = std::make_shared<SortModeScope>(scope == Scope::On, std::move(list));
        // The overlay entry's builder reads the list member, so the new list must be stored before
        // this point. A later call only marks the entry for rebuilding, which keeps the mounted
        // overlay in place and lets the slots animate from their present state.
        if (entry) {
            entry->markNeedsBuild();
        } else {
            entry = std::make_shared<toolkit::OverlayEntry>(
                [this](toolkit::BuildContext&) { return list; });
            view.setContent(std::make_shared<Theme>(
                testing::kitTheme(),
                std::make_shared<toolkit::Overlay>(std::vector<toolkit::OverlayEntryPtr>{entry})));
        }
        view.pump();
    }

    [[nodiscard]] std::vector<RenderSortableSlot*> sortSlots()
    {
        return renderNodesOf<RenderSortableSlot>(view.root().renderView());
    }

    // Moves the pointer by `dy` in 10-pixel steps, 16 ms apart.
    void drag(QPointF from, double dy, toolkit::PointerDeviceKind kind)
    {
        // Rounding up keeps each step at 10 pixels or less, and the last one lands exactly on dy:
        // 130 makes 13 steps over 208 ms. The pointer stays down, so the caller must lift it.
        const int steps = int(std::ceil(std::abs(dy) / 10.0));
        for (int i = 1; i <= steps; ++i) {
            view.advance(16ms);
            view.pointerMove(from + QPointF(0, dy * i / steps), kind);
        }
    }
};

TEST(SortableList, OnlySortModeDragsARowAMouseAtOnceAFingerAfterAHold)
{
    using Kind = toolkit::PointerDeviceKind;
    const struct {
        const char* name;
        Scope scope;
        Kind kind;
        // Time between the press and the start of the drag. With 0 ms the first move still comes
        // 16 ms after the press, which is too soon for a finger to lift the row.
        std::chrono::milliseconds hold;
        bool reorders;
    } cases[] = {
        {"no scope", Scope::None, Kind::Mouse, 0ms, false},
        {"scope off", Scope::Off, Kind::Mouse, 0ms, false},
        {"mouse", Scope::On, Kind::Mouse, 0ms, true},
        {"finger without a hold", Scope::On, Kind::Touch, 0ms, false},
        {"finger held", Scope::On, Kind::Touch, 500ms, true},
    };
    for (const auto& c : cases) {
        SortScene scene(12, false);
        scene.show(c.scope);
        // Longer than the 650 ms run of the slots, so the press meets a settled list.
        scene.view.advance(700ms);
        // Row 0's middle passes the middles of rows 1, 2 and 3.
        const QPointF press(150, 28);
        scene.view.pointerDown(press, c.kind);
        scene.view.advance(c.hold);
        scene.drag(press, 130.0, c.kind);
        EXPECT_TRUE(scene.reorders.empty()) << c.name << ": reported before the drop";
        scene.view.pointerUp(press + QPointF(0, 130), c.kind);
        scene.view.advance(1000ms);
        const std::vector<std::pair<int, int>> expected =
            c.reorders ? std::vector<std::pair<int, int>>{{0, 3}}
                       : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(scene.reorders, expected) << c.name;
        EXPECT_TRUE(scene.view.isIdle()) << c.name;
    }
}

TEST(SortableList, ALiftedRowHeldAtTheBottomEdgeScrollsTheList)
{
    SortScene scene(30, false);
    scene.show(Scope::On);
    scene.view.advance(700ms);
    // Row 6 covers y from 336 to 392, so this presses its middle.
    const QPointF press(150, 364);
    scene.view.pointerDown(press);
    scene.drag(press, 30.0, toolkit::PointerDeviceKind::Mouse);
    // Read after the drag, because the list may already scroll while the row is on its way to the
    // edge.
    const double before = scene.controller.position().pixels();
    // The drag moves the row's bottom from 392 to 422, which is 22 past the list's end at 400 and
    // counts as 20. That makes 1000 pixels a second, or 200 in these 200 ms.
    scene.view.advance(200ms);
    // 50 pixels a second per pixel of reach, up to 20.
    EXPECT_NEAR(scene.controller.position().pixels() - before, 200.0, 20.0);
    scene.view.pointerUp(press + QPointF(0, 30));
    scene.view.advance(1000ms);
    ASSERT_EQ(scene.reorders.size(), 1u);
    EXPECT_EQ(scene.reorders[0].first, 6);
    EXPECT_GT(scene.reorders[0].second, 8);
    EXPECT_TRUE(scene.view.isIdle());
}

// Without a control the slot widens from 0 to the handle's 48. With one it is 48 wide already, so
// the width stays put and no width factor may show up in any frame.
TEST(SortableTrailing, TheSlotMovesFromTheControlsWidthToTheHandlesAndBack)
{
    struct Case {
        bool trailing;
        double normal;
        bool relayouts;
    };
    for (const Case c : {Case{false, 0.0, true}, Case{true, 48.0, false}}) {
        SortScene scene(3, c.trailing);
        scene.show(Scope::Off);
        ASSERT_EQ(scene.sortSlots().size(), 3u);
        EXPECT_EQ(scene.sortSlots()[0]->size().width(), c.normal);
        scene.show(Scope::On);
        std::vector<double> widths;
        bool sawFactor = false;
        // 45 frames of 16 ms make 720 ms, enough to see the 650 ms run to its end. The slots are
        // looked up afresh in each frame, so no pointer is kept across a rebuild.
        for (int frame = 0; frame < 45; ++frame) {
            scene.view.advance(16ms);
            widths.push_back(scene.sortSlots()[0]->size().width());
            sawFactor = sawFactor || scene.sortSlots()[0]->laidOutWidthFactor().has_value();
        }
        // The width reaches the handle's halfway through the 650 ms run and rises on the way.
        EXPECT_EQ(widths[21], 48.0) << c.trailing;
        EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end())) << c.trailing;
        EXPECT_EQ(sawFactor, c.relayouts) << "equal widths lay out once, then only repaint";
        EXPECT_EQ(scene.sortSlots()[0]->handleProgress(), 1.0);
        EXPECT_EQ(scene.sortSlots()[0]->contentScale(), 0.0);

        scene.show(Scope::Off);
        scene.view.advance(500ms);
        EXPECT_EQ(scene.sortSlots()[0]->size().width(), c.normal) << c.trailing;
        EXPECT_EQ(scene.sortSlots()[0]->children().size(), 1u) << "the handle goes once it is out";
        EXPECT_TRUE(scene.view.isIdle());
    }
}

TEST(SortableTrailing, InSortModeTheControlsTakeNoPressesEvenWhileTheyShrink)
{
    SortScene scene(3, true);
    scene.show(Scope::Off);
    // The control is 48 wide and ends 16 pixels before the row's right edge, so its centre is at
    // 300 - 16 - 24 = 260, halfway down row 0.
    const QPointF control(300 - 16 - 24, 28);
    scene.view.tap(control);
    EXPECT_EQ(scene.trailingPresses, std::vector<int>{0});
    scene.view.advance(500ms);

    scene.show(Scope::On);
    // The first frame of the run: the controls still show at full size.
    EXPECT_GT(scene.sortSlots()[0]->contentScale(), 0.9);
    // The list still holds just the press from before, so this tap at the same point must add
    // nothing although the control is visible there.
    scene.view.tap(control);
    scene.view.advance(1000ms);
    EXPECT_EQ(scene.trailingPresses, std::vector<int>{0});
    EXPECT_TRUE(scene.reorders.empty());
}

// The scene does not carry out moves, so after 0 to 1 the focused handle still belongs to row 0
// and the next free arrow goes to row 1. The counts in the script are running totals.
TEST(SortHandle, ALiftedHandleMovesItsRowWithTheArrowsWithinTheList)
{
    SortScene scene(3, false);
    scene.show(Scope::On);
    scene.view.advance(700ms);
    // Only the handles take focus: the rows have no tap action.
    scene.view.pressKey(Qt::Key_Tab);
    const struct {
        int key;
        std::size_t reorders;
    } script[] = {
        {Qt::Key_Space, 0},  // lifts row 0
        {Qt::Key_Up, 0},     // the first row goes nowhere
        {Qt::Key_Down, 1},   // row 0 to 1
        {Qt::Key_Left, 1},   // sideways does nothing
        {Qt::Key_Escape, 1}, // puts it down
        {Qt::Key_Down, 1},   // not lifted, the arrow moves the focus on to row 1's handle
        {Qt::Key_Return, 1}, // lifts row 1
        {Qt::Key_Down, 2},   // row 1 to 2
        {Qt::Key_Escape, 2}, {Qt::Key_Down, 2}, // on to row 2's handle
        {Qt::Key_Space, 2},                     // lifts the last row
        {Qt::Key_Down, 2},                      // the last row goes nowhere
    };
    for (const auto& step : script) {
        // Each key must be reported as handled, even where it changes nothing, such as Up on the
        // first row or Left.
        EXPECT_TRUE(scene.view.keyDown(step.key)) << step.key;
        scene.view.keyUp(step.key);
        scene.view.pump();
        EXPECT_EQ(scene.reorders.size(), step.reorders) << step.key;
    }
    // The script ends with row 2 lifted, so the repeated Up moves it from 2 to 1 and adds the
    // third entry.
    EXPECT_TRUE(scene.view.keyRepeat(Qt::Key_Up)) << "a held arrow moves again";
    EXPECT_EQ(scene.reorders, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 1}}));
}

} // namespace
} // namespace lumiq
