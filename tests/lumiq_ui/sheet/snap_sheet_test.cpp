/*
 * Tests the snap sheet as a whole: which detent it settles on, how its frame is computed, and how
 * it reacts to content height, a keyboard, a second sheet and its own entrance. Gestures or
 * `stepBy` change the model's extent, and the geometry turns that into the scale and offset seen
 * through the content box's rectangle. At the first detent the sheet floats 8 px in from the
 * sides; expanded, it spans the width. Extents are compared after settling, while the entrance is
 * sampled frame by frame.
 */
#include "lumiq_ui/sheet/snap_sheet.h"

#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/sheet_scopes.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"

#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/media_scope.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::SheetStage;

// The default detents in an 800 px window: 0.5625 × 800 = 450 and 0.9 × 800 = 720. They hold only
// for the stage's default height.
constexpr double kFirst = 450;
constexpr double kLast = 720;

TEST(SnapSheet, DragsWheelNotchesAndFlingsComeToRestOnADetent)
{
    struct Case {
        const char* name;
        // Upward negative; none turns the wheel once instead.
        std::optional<double> drag;
        double step;
        milliseconds pause;
        double rest;
    };
    // The midpoint is 585. After about 20 px of slop, a 100 px drag reaches at most 530 and falls
    // back, while 200 px can reach 630 and goes on. The flick covers just 60 px, but at 30 px per
    // 16 ms, about 1875 px/s, and its speed decides.
    const Case cases[] = {
        {"a short slow drag up falls back", -100, 10, milliseconds(100), kFirst},
        {"a long slow drag up reaches the top", -200, 10, milliseconds(100), kLast},
        {"a quick flick up", -60, 30, milliseconds(0), kLast},
        {"a wheel notch", std::nullopt, 0, milliseconds(0), kLast},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SheetStage stage;
        toolkit::GlobalKey box;
        auto route = stage.open(testing::filling(box));
        ASSERT_EQ(testing::extentOf(*route), kFirst);
        if (row.drag)
            testing::drag(stage.view(), QPointF(200, 600), *row.drag, row.step, row.pause);
        else
            stage.view().wheel(QPointF(200, 600), QPoint(0, -120));
        stage.nav.tester->pumpAndSettle();
        // The activity is checked as well as the extent, since a sheet still in motion could pass
        // through a detent's height.
        EXPECT_TRUE(std::holds_alternative<SheetResting>(route->model()->activity()));
        EXPECT_EQ(testing::extentOf(*route), row.rest);
        EXPECT_TRUE(stage.view().isIdle());
    }
}

TEST(SnapSheet, AContinuousWheelGestureMovesOneDetentUntilItPauses)
{
    SheetStage stage;
    toolkit::GlobalKey box;
    auto route = stage.open(testing::filling(box), SnapSheetOptions{.detents = {0.3, 0.5625, 0.9}});
    const double low = 0.3 * 800;
    ASSERT_EQ(testing::extentOf(*route), low);
    // The detents lie at 240, 450 and 720. The second notch comes 100 ms after the first and
    // counts as the same gesture; taken separately, it would carry the sheet on to 720. After a
    // 600 ms pause the next notch steps again.
    stage.view().wheel(QPointF(200, 700), QPoint(0, -120));
    stage.view().advance(milliseconds(100));
    stage.view().wheel(QPointF(200, 700), QPoint(0, -120));
    stage.view().advance(milliseconds(600));
    EXPECT_EQ(testing::extentOf(*route), kFirst);
    stage.view().wheel(QPointF(200, 500), QPoint(0, -120));
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(testing::extentOf(*route), kLast);
}

// Content of a fixed height, for a sheet that fits its content.
SnapSheetBuilder fixedHeight(double height, std::optional<double>& offered)
{
    // Layout writes the height on offer into `offered`, so the caller's variable has to outlive
    // the content built here.
    return [height, &offered](toolkit::BuildContext&, toolkit::ScrollController&) {
        return std::make_shared<toolkit::LayoutBuilder>(
            [height, &offered](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                offered = constraints.maxHeight;
                return toolkit::ConstrainedBox::sized(std::nullopt, height);
            });
    };
}

TEST(SnapSheet, ASheetThatFitsItsContentOffersTheFirstDetentAndRecordsTheShortHeight)
{
    SheetStage stage;
    std::optional<double> offered;
    auto route = stage.open(fixedHeight(300, offered), SnapSheetOptions{.fitsContent = true});
    // The first detent is a floor: the content is offered 450 plus the floating sheet's padding.
    ASSERT_TRUE(offered);
    EXPECT_NEAR(*offered, kFirst + route->model()->contentPadding(kFirst), 1e-9);
    EXPECT_EQ(route->model()->contentHeight(), 300);
    // Content of 300 px is shorter than the first detent, so the last detent comes down to 450 as
    // well. The list keeps both entries, equal as they are, rather than merging them.
    EXPECT_EQ(route->model()->detentExtents(), (std::vector<double>{kFirst, kFirst}));
}

TEST(SnapSheet, FloatsWithRoundCornersAtTheFirstDetentAndSpansTheWidthWhenExpandedOrOverAKeyboard)
{
    struct Case {
        const char* name;
        double keyboard;
        bool expand;
        double left;
        double bottomCorner;
    };
    const Case cases[] = {
        {"at the first detent", 0, false, 8, 28},
        {"expanded", 0, true, 0, 0},
        {"over a 120 px keyboard", 120, false, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SheetStage stage;
        toolkit::MediaFacts facts;
        facts.size = QSizeF(400, 800);
        facts.viewInsets.bottom = row.keyboard;
        // Set before opening, so the keyboard is already part of the sheet's first layout.
        stage.view().setMediaFacts(facts);
        toolkit::GlobalKey box;
        auto route = stage.open(testing::filling(box));
        if (row.expand) {
            route->model()->stepBy(1);
            stage.nav.tester->pumpAndSettle();
        }
        // Measured after scale and slide: floating, the box runs from 8 to 392; otherwise from 0
        // to 400.
        const QRectF rect = testing::globalRect(box);
        EXPECT_NEAR(rect.left(), row.left, 1e-6);
        EXPECT_NEAR(rect.right(), 400 - row.left, 1e-6);
        const toolkit::BorderRadius corners = route->model()->corners().value();
        EXPECT_EQ(corners.topLeft, 28);
        EXPECT_EQ(corners.topRight, 28);
        EXPECT_NEAR(corners.bottomLeft, row.bottomCorner, 1e-9);
        EXPECT_NEAR(corners.bottomRight, row.bottomCorner, 1e-9);
        // The sheet's top edge stands its extent and the keyboard above the bottom.
        const double top = 800 - testing::extentOf(*route) - row.keyboard;
        EXPECT_NEAR(rect.top(), top, 1e-6);
    }
}

TEST(SnapSheet, TheGeometryFloatsTheSheetEightPixelsInAndLiftsItOffTheBottom)
{
    SnapSheetGeometryInput floating{.width = 400,
                                    .height = 800,
                                    .detachment = 1,
                                    .firstExtent = kFirst,
                                    .laidOutExtent = kFirst};
    const SnapSheetGeometry frame = snapSheetGeometry(floating);
    // Eight pixels on either side leave 384 of 400, a scale of 0.96. The clip height is in
    // unscaled pixels and has to be multiplied by the scale: from 350 down to 792 is 442 px on
    // screen, about 460.4 before scaling.
    EXPECT_NEAR(frame.scale, 0.96, 1e-12);
    EXPECT_NEAR(frame.dx, 8, 1e-12);
    // The clipped bottom lies 8 px above the viewport's bottom.
    EXPECT_NEAR(frame.dy + frame.clipHeight * frame.scale, 800 - 8, 1e-9);
    EXPECT_NEAR(frame.dy, 800 - kFirst, 1e-9);
}

TEST(SnapSheet, AnExpandedSheetStackedOnAnExpandedOneMakesItRecedeAndDimsLess)
{
    SheetStage stage;
    toolkit::GlobalKey lowerBox;
    toolkit::GlobalKey upperBox;
    auto lower = stage.open(testing::filling(lowerBox));
    lower->model()->stepBy(1);
    stage.nav.tester->pumpAndSettle();
    // Taken once the lower sheet is fully expanded and before the second opens, so the differences
    // below come from stacking alone.
    const QRectF before = testing::globalRect(lowerBox);
    auto upper = stage.open(testing::filling(upperBox));
    upper->model()->stepBy(1);
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(lower->stackedSheetProgress().value(), 1.0);
    const QRectF after = testing::globalRect(lowerBox);
    // The 400 px width shrinks to 368.16, which is 15.92 px on either side, while the top edge
    // goes from 80 to 70.
    EXPECT_NEAR(after.width() / before.width(), 0.9204, 1e-9);
    // Shrunk about the middle of the width, its top edge raised by 10 px.
    EXPECT_NEAR(after.top(), before.top() - 10, 1e-9);
    EXPECT_NEAR(after.center().x(), before.center().x(), 1e-9);
    // A tolerance of 0 asks for equality after rounding. For an alpha of 0x66, or 102, 102 × 0.6 =
    // 61.2 gives 61.
    EXPECT_NEAR(upper->barrierColor().alpha(), std::lround(lower->barrierColor().alpha() * 0.6), 0);

    // Popping the upper sheet lets the lower one stand again.
    stage.nav.navigator().pop();
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(lower->stackedSheetProgress().value(), 0.0);
    EXPECT_NEAR(testing::globalRect(lowerBox).width(), before.width(), 1e-9);
    EXPECT_TRUE(stage.view().isIdle());
}

TEST(SnapSheet, EntersAtFullWidthAndNarrowsAsTheRouteArrives)
{
    SheetStage stage;
    toolkit::GlobalKey box;
    // Pushed by hand because the stage's `open` would settle the entrance before its frames could
    // be sampled. Holding the route here also keeps it readable after it has been popped.
    auto route = std::make_shared<SnapSheetRoute>(testing::filling(box), testing::kBarrier,
                                                  QStringLiteral("Close"));
    stage.results.push_back(stage.nav.navigator().push(route));
    stage.view().pump();
    std::vector<std::pair<double, double>> widths;
    // The frame limit ends the loop after 960 ms even if the route does not arrive.
    for (int frame = 0; frame < 60 && route->animation().value() < 1.0; ++frame) {
        stage.view().advance(milliseconds(16));
        // The box has no render object until it has been mounted, so such frames are skipped.
        if (box.currentRenderBox())
            widths.emplace_back(route->animation().value(), testing::globalRect(box).width());
    }
    ASSERT_GE(widths.size(), 3u);
    EXPECT_NEAR(widths.front().second, 400 - 16 * widths.front().first, 1e-6);
    // The width falls by 16 px over the entrance: 392 at 0.5 and 384 at 1. Clamping holds the
    // expected width at 384 should the animation overshoot 1.
    for (const auto& [t, width] : widths)
        EXPECT_NEAR(width, 400 - 16 * std::clamp(t, 0.0, 1.0), 1e-6);
    stage.nav.tester->pumpAndSettle();
    EXPECT_NEAR(testing::globalRect(box).width(), 384, 1e-6);
    // Leaving does not widen it again.
    stage.nav.navigator().pop();
    // Three frames into the exit the animation is on its way back. Applying the entrance rule in
    // reverse would make the sheet wider than 384.
    stage.view().advance(milliseconds(48));
    if (box.currentRenderBox()) {
        EXPECT_NEAR(testing::globalRect(box).width(), 384, 1e-6);
    }
    stage.nav.tester->pumpAndSettle();
    EXPECT_FALSE(route->isActive());
    EXPECT_TRUE(stage.view().isIdle());
}

} // namespace
} // namespace lumiq
