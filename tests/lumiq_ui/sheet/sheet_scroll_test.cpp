/*
 * Checks how a touch drag, a flick or a wheel notch is shared between a sheet and the scroll view
 * inside it. The scroll view uses the controller that the sheet hands to its builder, which lets
 * one gesture pass from sheet to content and back. Upward movement fills the sheet's room before
 * it scrolls, and downward movement returns the content to its start before the sheet collapses.
 * With the default detents in an 800 px window the sheet rests at 450 or 720.
 */
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"

#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::SheetStage;

constexpr auto kTouch = toolkit::PointerDeviceKind::Touch;

// A sheet holding a 2,000 px tall scroll view on the sheet's controller.
struct ScrollingSheet {
    // The keyboard inset is set before the sheet opens, so its first layout already accounts for
    // it. The builder captures `this`, so the object must stay where it was constructed.
    explicit ScrollingSheet(SnapSheetOptions options = {}, double keyboard = 0)
    {
        toolkit::MediaFacts facts;
        facts.size = QSizeF(400, 800);
        facts.viewInsets.bottom = keyboard;
        stage.view().setMediaFacts(facts);
        route = stage.open(
            [this](toolkit::BuildContext&, toolkit::ScrollController& scroll) {
                // Filled in when the content is built, which `open` brings about by settling;
                // `offset` and `jumpTo` may be used once the constructor returns.
                controller = &scroll;
                toolkit::ScrollableOptions scrollable;
                scrollable.controller = &scroll;
                return std::make_shared<toolkit::SingleChildScrollView>(
                    scrollable,
                    toolkit::ConstrainedBox::sized(
                        400, 2000,
                        toolkit::DecoratedBox::colored(toolkit::Color(0xFF3366CC), nullptr)));
            },
            std::move(options));
    }

    [[nodiscard]] double offset() const { return controller->offset(); }
    [[nodiscard]] double extent() const { return route->model()->currentExtent(); }
    void expand()
    {
        route->model()->stepBy(1);
        stage.nav.tester->pumpAndSettle();
    }

    SheetStage stage;
    std::shared_ptr<SnapSheetRoute> route;
    toolkit::ScrollController* controller = nullptr;
};

TEST(SheetScroll, ADragDownOverScrolledContentOnlyScrollsItBackToItsStart)
{
    ScrollingSheet sheet;
    sheet.expand();
    sheet.controller->jumpTo(100);
    // The finger travels 300 px although 100 px bring the content back to its start. The surplus
    // must not pull the sheet down from 720.
    testing::drag(sheet.stage.view(), QPointF(200, 400), 300, 10);
    sheet.stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(sheet.offset(), 0);
    EXPECT_EQ(sheet.extent(), 720);
    EXPECT_EQ(sheet.route->animation().value(), 1.0);
    EXPECT_TRUE(sheet.route->isActive());
}

TEST(SheetScroll, UpExpandsThenScrollsAndBackDownScrollsToTheStartThenCollapses)
{
    ScrollingSheet sheet;
    toolkit::HeadlessView& view = sheet.stage.view();
    QPointF at(200, 700);
    view.pointerDown(at, kTouch);
    // Moves the finger by `dy` one 16 ms frame later, keeping `at` current so that the release
    // happens where the last move ended.
    const auto move = [&](double dy) {
        at.ry() += dy;
        view.advance(milliseconds(16));
        view.pointerMove(at, kTouch);
    };
    for (int i = 0; i < 40; ++i)
        move(-10);
    EXPECT_EQ(sheet.extent(), 720);
    const double scrolled = sheet.offset();
    // The finger rose 400 px. About 20 go to the slop and 270 to the way from 450 to 720, which
    // leaves roughly 110 at a drag scale of 1; 80 is a loose lower bound.
    EXPECT_GT(scrolled, 80);
    // Down: the content first returns to its start while the sheet stays expanded.
    while (sheet.offset() > 0) {
        move(10);
        // The move that brings the offset to 0 may hand its remainder to the sheet, so the extent
        // is checked only while the content is still scrolled.
        if (sheet.offset() > 0) {
            EXPECT_EQ(sheet.extent(), 720);
        }
    }
    for (int i = 0; i < 20; ++i)
        move(10);
    EXPECT_EQ(sheet.offset(), 0);
    // Nearer the first detent than the last: the release settles there.
    EXPECT_LT(sheet.extent(), 585);
    // A still move after 100 ms takes the speed out of the release, so position alone picks the
    // detent. The midpoint between 450 and 720 is 585.
    view.advance(milliseconds(100));
    view.pointerMove(at, kTouch);
    view.pointerUp(at, kTouch);
    sheet.stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(sheet.extent(), 450);
    EXPECT_EQ(sheet.offset(), 0);
    EXPECT_TRUE(sheet.stage.view().isIdle());
}

TEST(SheetScroll, OnAFullWidthSheetOneUpdateFillsTheSheetsRoomAndScrollsTheRest)
{
    // Over a 120 px keyboard the sheet spans the width: its drag scale is 1.
    ScrollingSheet sheet(SnapSheetOptions{.detents = {0.5625, 0.6}}, 120);
    // The arithmetic below equates finger pixels with extent pixels, which holds only at a scale
    // of 1.
    ASSERT_EQ(sheet.route->model()->dragScale(), 1.0);
    toolkit::HeadlessView& view = sheet.stage.view();
    QPointF at(200, 500);
    view.pointerDown(at, kTouch);
    // Past the slop, then up until 10 px of room are left.
    for (int i = 0; i < 3; ++i) {
        at.ry() -= 8;
        view.advance(milliseconds(16));
        view.pointerMove(at, kTouch);
    }
    const double last = sheet.route->model()->detentExtents().back();
    // The finger's next step: the remaining room less 10 px. With 26 px left, for instance, it
    // moves 16.
    const double toTen = last - sheet.extent() - 10;
    ASSERT_GE(toTen, 0);
    at.ry() -= toTen;
    view.advance(milliseconds(16));
    view.pointerMove(at, kTouch);
    ASSERT_NEAR(last - sheet.extent(), 10, 1e-9);
    ASSERT_EQ(sheet.offset(), 0);
    // A single 30 px move meets 10 px of room: the sheet takes 10 and the content scrolls by the
    // other 20.
    at.ry() -= 30;
    view.advance(milliseconds(16));
    view.pointerMove(at, kTouch);
    EXPECT_NEAR(sheet.extent(), last, 1e-9);
    EXPECT_NEAR(sheet.offset(), 20, 1e-9);
    view.pointerUp(at, kTouch);
    sheet.stage.nav.tester->pumpAndSettle();
}

TEST(SheetScroll, AWheelAtTheContentsStartStepsTheSheet)
{
    struct Case {
        const char* name;
        bool expanded;
        int angle;
        double extent;
        // Above zero this works as a flag: the test then asks only that the content scrolled, not
        // by how much.
        double offset;
    };
    const Case cases[] = {
        {"towards the start on an expanded sheet steps it down", true, 120, 450, 0},
        {"towards the end on a collapsed sheet steps it up", false, -120, 720, 0},
        {"towards the end on an expanded sheet scrolls", true, -120, 720, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScrollingSheet sheet;
        if (row.expanded)
            sheet.expand();
        // An angle of 120 is one notch of a common mouse wheel; positive turns towards the
        // content's start.
        sheet.stage.view().wheel(QPointF(200, 600), QPoint(0, row.angle));
        sheet.stage.nav.tester->pumpAndSettle();
        EXPECT_EQ(sheet.extent(), row.extent);
        if (row.offset > 0) {
            EXPECT_GT(sheet.offset(), 0);
        } else {
            EXPECT_EQ(sheet.offset(), 0);
        }
        EXPECT_TRUE(sheet.stage.view().isIdle());
    }
}

TEST(SheetScroll, AFlickTheSheetTakesLeavesTheContentStill)
{
    ScrollingSheet sheet;
    // Two 40 px moves in 32 ms give 2500 px/s. Distance alone would leave the sheet at 530 at
    // most, short of the 585 midpoint, so the speed carries it to 720 and none of it may reach the
    // content.
    testing::drag(sheet.stage.view(), QPointF(200, 700), -80, 40, milliseconds(0));
    sheet.stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(sheet.extent(), 720);
    EXPECT_EQ(sheet.offset(), 0);
    EXPECT_TRUE(sheet.stage.view().isIdle());
}

} // namespace
} // namespace lumiq
