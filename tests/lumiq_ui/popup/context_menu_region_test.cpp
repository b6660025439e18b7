/*
 * Drives a context menu around a row through a headless view and checks which clicks, presses and
 * keys open it, where it opens, and what still gets through to the row or the page. RegionStage
 * pushes a page holding the row and settles it; a test then sends input to the view, settles
 * again, and reads the route count, the popup's origin and the recorded taps and keys. The origin
 * is read after settling, since the popup has to be built and laid out first.
 */
#include "lumiq_ui/popup/context_menu_region.h"

#include "lumiq_ui/popup/popup_layout.h"
#include "lumiq_ui/press/press_region.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include "toolkit/widgets/focus_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using toolkit::PointerDeviceKind;

// A 400 × 40 row at (100, 300) with a context menu of two items, focusable inside; the row
// counts its own taps and the page the keys that reach it.
class RegionStage {
public:
    // Without items the region gets an empty list, which is how a test asks for a region with no
    // menu to open. The callbacks below capture `this`, so the stage has to stay at one address.
    explicit RegionStage(bool withItems = true)
    {
        PopupMenuItems items;
        if (withItems) {
            items.push_back(std::make_shared<const PopupMenuItem>(
                PopupMenuItem{.label = "Rename", .onTap = [] {}}));
            items.push_back(std::make_shared<const PopupMenuItem>(
                PopupMenuItem{.label = "Delete", .onTap = [] {}, .destructive = true}));
        }
        PressRegionOptions row;
        row.onTap = [this] { ++rowTaps; };
        row.onFocusChange = [this](bool focused) { rowFocused = focused; };
        auto region = std::make_shared<ContextMenuRegion>(
            std::move(items),
            std::make_shared<PressRegion>(std::move(row), toolkit::ConstrainedBox::sized(400, 40)));
        // The page's focus node takes no focus itself and is skipped by Tab, so focus lands on the
        // row. The node still hears keys that bubble up from there unhandled, and by returning
        // Ignored it notes them without stopping them.
        toolkit::FocusOptions page;
        page.canRequestFocus = false;
        page.skipTraversal = true;
        page.onKeyEvent = [this](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
            if (event.type == toolkit::KeyEventType::Down)
                keysBelow.push_back(event.logicalKey);
            return toolkit::KeyEventResult::Ignored;
        };
        auto route = std::make_shared<toolkit::PageRoute>([region, page](toolkit::BuildContext&) {
            return std::make_shared<toolkit::Focus>(page, testing::onPage({100, 300}, region));
        });
        (void)stage.navigator().push(route);
        stage.tester->pumpAndSettle();
    }

    [[nodiscard]] toolkit::HeadlessView& view() const { return stage.view(); }
    // Three routes are the stage's own first one, the page pushed above it and the menu; two mean
    // the menu is closed.
    [[nodiscard]] bool menuOpen() const { return stage.navigator().history().size() == 3; }
    void focusRow()
    {
        view().pressKey(Qt::Key_Tab);
        stage.tester->pumpAndSettle();
        // A failed ASSERT leaves just this helper, not the calling test, though the test is still
        // marked as failed.
        ASSERT_TRUE(rowFocused);
    }

    testing::PopupStage stage;
    int rowTaps = 0;
    bool rowFocused = false;
    std::vector<int> keysBelow;
};

const QRectF kRegionRow(100, 300, 400, 40);

TEST(ContextMenuRegion, ASecondaryClickOpensAtThePointerAndAPrimaryOneReachesTheRow)
{
    RegionStage region;
    // Inside the row but off its centre at (300, 320), so an origin taken from the row instead of
    // the pointer would show.
    const QPointF at(180, 320);
    region.view().pointerDown(at, PointerDeviceKind::Mouse, 0, Qt::RightButton);
    region.view().pointerUp(at, PointerDeviceKind::Mouse, 0, Qt::RightButton);
    region.stage.tester->pumpAndSettle();
    ASSERT_TRUE(region.menuOpen());
    EXPECT_EQ(region.stage.popupOrigin(), at);
    EXPECT_EQ(region.rowTaps, 0);

    // This point lies outside the row, so the tap can dismiss the menu without counting as a row
    // tap. The menu has to be gone before the next tap can reach the row.
    region.view().tap(QPointF(20, 20));
    region.stage.tester->pumpAndSettle();
    EXPECT_FALSE(region.menuOpen());
    region.view().tap(at);
    EXPECT_EQ(region.rowTaps, 1);
    EXPECT_FALSE(region.menuOpen());
}

TEST(ContextMenuRegion, ATouchLongPressOpensClearOfTheRowAndAMouseOneOpensNothing)
{
    {
        RegionStage region;
        region.view().pointerDown(QPointF(180, 320), PointerDeviceKind::Touch);
        region.view().advance(milliseconds(510));
        region.view().pointerUp(QPointF(180, 320), PointerDeviceKind::Touch);
        region.stage.tester->pumpAndSettle();
        ASSERT_TRUE(region.menuOpen());
        const QPointF origin = region.stage.popupOrigin();
        // The menu's height depends on its content, so it is read from the laid-out popup. The
        // expected top is 300 - 8 - height, which puts the bottom edge at 292.
        auto* layout = testing::findRender<RenderPopupLayout>(region.view().root().renderView());
        const double height = layout->child()->size().height();
        EXPECT_EQ(origin.x(), 180);
        EXPECT_NEAR(origin.y(), kRegionRow.top() - 8 - height, 0.01) << "8 above the row";
        EXPECT_EQ(region.rowTaps, 0);
    }
    {
        RegionStage region;
        region.view().pointerDown(QPointF(180, 320), PointerDeviceKind::Mouse);
        // Held longer than the 510 ms that opens the menu by touch, so the device kind, not a
        // short hold, decides that nothing opens.
        region.view().advance(milliseconds(800));
        region.view().pointerUp(QPointF(180, 320), PointerDeviceKind::Mouse);
        region.stage.tester->pumpAndSettle();
        EXPECT_FALSE(region.menuOpen());
    }
}

TEST(ContextMenuRegion, TheMenuKeyAndShiftF10OpenForTheRowsCentreAndF10AlonePassesOn)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {"context-menu key", Qt::Key_Menu, {}, true},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
        {"F10 alone", Qt::Key_F10, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, as an open menu, the focus and keysBelow would otherwise
        // carry over.
        RegionStage region;
        region.focusRow();
        region.view().pressKey(c.key, c.modifiers);
        region.stage.tester->pumpAndSettle();
        EXPECT_EQ(region.menuOpen(), c.opens);
        if (c.opens) {
            // A key has no pointer position, so the row supplies it: x is its centre, 100 + 400 /
            // 2 = 300.
            EXPECT_EQ(region.stage.popupOrigin().x(), kRegionRow.center().x());
            EXPECT_LT(region.stage.popupOrigin().y(), kRegionRow.top()) << "clear of the row";
            // A key that opens the menu is used up by the region and does not reach the page.
            EXPECT_TRUE(region.keysBelow.empty());
        } else {
            EXPECT_EQ(region.keysBelow, std::vector<int>{Qt::Key_F10});
        }
    }
}

TEST(ContextMenuRegion, WithoutItemsEveryTriggerReachesTheChild)
{
    RegionStage region(false);
    region.view().pointerDown(QPointF(180, 320), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    region.view().pointerUp(QPointF(180, 320), PointerDeviceKind::Mouse, 0, Qt::RightButton);
    region.focusRow();
    region.view().pressKey(Qt::Key_Menu);
    region.stage.tester->pumpAndSettle();
    EXPECT_FALSE(region.menuOpen());
    // Exactly one entry: the menu key passed through the region, while the Tab sent by focusRow is
    // not among the recorded keys.
    EXPECT_EQ(region.keysBelow, std::vector<int>{Qt::Key_Menu});
}

} // namespace
} // namespace lumiq
