#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_placement.h"

#include "tests/lumiq_ui/popup/popup_stage.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::PopupStage;

TEST(PopupPlacement, PlacesByPlacementInsideTheMarginsAndInsets)
{
    struct Case {
        const char* name;
        PopupPlacement placement;
        QRectF anchor;
        double topInset;
        std::optional<QRectF> avoid;
        QPointF expected;
    };
    const Case cases[] = {
        {"over, right edges together",
         PopupPlacement::OverAnchorEnd,
         testing::kPopupSource,
         0,
         {},
         {140, 92}},
        {"over, left edges together",
         PopupPlacement::OverAnchorStart,
         testing::kPopupSource,
         0,
         {},
         {300, 92}},
        {"near the top rises into the margin",
         PopupPlacement::OverAnchorStart,
         QRectF(300, 10, 40, 40),
         0,
         {},
         {300, 2}},
        {"never above the inset",
         PopupPlacement::OverAnchorStart,
         QRectF(300, 10, 40, 40),
         24,
         {},
         {300, 24}},
        {"below a point", PopupPlacement::BelowPoint, QRectF(100, 200, 0, 0), 0, {}, {100, 200}},
        {"flips above a point at the bottom",
         PopupPlacement::BelowPoint,
         QRectF(100, 580, 0, 0),
         0,
         {},
         {100, 430}},
        {"8 above what it avoids",
         PopupPlacement::BelowPoint,
         QRectF(100, 320, 0, 0),
         0,
         QRectF(50, 300, 350, 50),
         {100, 142}},
        {"else 8 below it",
         PopupPlacement::BelowPoint,
         QRectF(100, 60, 0, 0),
         0,
         QRectF(50, 20, 350, 80),
         {100, 108}},
        {"else by the point",
         PopupPlacement::BelowPoint,
         QRectF(100, 320, 0, 0),
         0,
         QRectF(50, 20, 350, 540),
         {100, 320}},
        {"kept off the right edge",
         PopupPlacement::OverAnchorStart,
         QRectF(700, 100, 40, 40),
         0,
         {},
         {584, 92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::EdgeInsets insets;
        insets.top = c.topInset;
        const PopupPlacer placer({c.anchor, insets, c.placement, c.avoid},
                                 std::make_shared<PopupPin>());
        EXPECT_EQ(placer.place(QSizeF(800, 600), QSizeF(200, 150)), c.expected);
    }
}

TEST(PopupPlacement, MarginsLargerThanTheOverlayLeaveNoRoomAndTheMarginCorner)
{
    const PopupPlacer placer({testing::kPopupSource, {}, PopupPlacement::OverAnchorEnd, {}},
                             std::make_shared<PopupPin>());
    const toolkit::BoxConstraints constraints =
        placer.childConstraints(toolkit::BoxConstraints::tight(QSizeF(20, 20)));
    EXPECT_EQ(constraints.maxWidth, 0);
    EXPECT_EQ(constraints.maxHeight, 0);
    EXPECT_EQ(placer.place(QSizeF(20, 20), QSizeF(0, 0)), QPointF(16, 16));
}

TEST(PopupPlacement, GrowingContentKeepsTheTopRightCornerUntilTheOverlayChanges)
{
    auto pin = std::make_shared<PopupPin>();
    const PopupPlacer placer({testing::kPopupSource, {}, PopupPlacement::OverAnchorStart, {}}, pin);
    EXPECT_EQ(placer.place(QSizeF(800, 600), QSizeF(200, 150)), QPointF(300, 92));
    EXPECT_EQ(placer.place(QSizeF(800, 600), QSizeF(260, 200)), QPointF(240, 92));

    const PopupPlacer moved(
        {testing::kPopupSource.translated(0, 50), {}, PopupPlacement::OverAnchorStart, {}}, pin);
    EXPECT_EQ(moved.place(QSizeF(800, 600), QSizeF(260, 200)), QPointF(300, 142))
        << "another anchor places afresh";
    EXPECT_EQ(moved.place(QSizeF(900, 600), QSizeF(200, 150)), QPointF(300, 142))
        << "another overlay size places afresh";
}

TEST(AnchoredPopupRoute, MeasuresTheSourceAgainAfterTheFrameThatFollowsAResize)
{
    PopupStage stage;
    QRectF source = testing::kPopupSource;
    stage.open([&source] { return std::optional<QRectF>(source); }, PopupPlacement::OverAnchorEnd);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.popupOrigin(), QPointF(140, 92));

    source = testing::kPopupSource.translated(-100, 0);
    stage.view().pump();
    EXPECT_EQ(stage.popupOrigin(), QPointF(140, 92)) << "the tracker does not poll";

    toolkit::MediaFacts facts = stage.view().root().mediaFacts();
    facts.size = QSizeF(700, 600);
    stage.view().setMediaFacts(facts);
    stage.view().pump();
    stage.view().pump();
    EXPECT_EQ(stage.popupOrigin(), QPointF(40, 92));
}

TEST(AnchoredPopupRoute, WithoutASourceFromTheStartOpensAtTheZeroRectangle)
{
    PopupStage stage;
    stage.open([] { return std::optional<QRectF>(); }, PopupPlacement::OverAnchorStart);
    stage.tester->pumpAndSettle();
    EXPECT_EQ(stage.popupOrigin(), QPointF(16, 0));
}

TEST(AnchoredPopupRoute, TapOutsideAModalPopupClosesItAndReachesNothingBelow)
{
    PopupStage stage;
    auto route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd);
    stage.tester->pumpAndSettle();
    stage.view().tap(QPointF(600, 500));
    stage.tester->pumpAndSettle();
    EXPECT_FALSE(route->isActive());
    EXPECT_FALSE(stage.popupShown());
    EXPECT_EQ(stage.downsBelow, 0);
    EXPECT_EQ(stage.upsBelow, 0);
    EXPECT_TRUE(stage.view().isIdle()) << "a closed popup leaves no timer and no frame";

    // A tap inside the popup is the popup's own.
    auto again = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd);
    stage.tester->pumpAndSettle();
    stage.view().tap(QPointF(200, 150));
    stage.tester->pumpAndSettle();
    EXPECT_TRUE(again->isActive());
}

TEST(AnchoredPopupRoute, OutsideANonModalPopupInputClosesItAndStillReachesThePage)
{
    AnchoredPopupOptions options;
    options.modality = PopupModality::NonModal;
    {
        PopupStage stage;
        auto route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd, options);
        stage.tester->pumpAndSettle();
        stage.view().pointerDown(QPointF(600, 500));
        EXPECT_EQ(stage.downsBelow, 1);
        stage.view().pointerUp(QPointF(600, 500));
        stage.tester->pumpAndSettle();
        EXPECT_FALSE(route->isActive());
        EXPECT_EQ(stage.upsBelow, 1);
    }
    {
        PopupStage stage;
        auto route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd, options);
        stage.tester->pumpAndSettle();
        stage.view().wheel(QPointF(600, 500), QPoint(0, -120));
        stage.tester->pumpAndSettle();
        EXPECT_FALSE(route->isActive());
        EXPECT_EQ(stage.scrollsBelow, 1);
    }
}

TEST(AnchoredPopupRoute, PoppedPartWayOpenStillFoldsBackForTheWholeTransition)
{
    struct Case {
        const char* name;
        bool picture;
        int duration;
    };
    for (const Case& c : {Case{"plain", false, 200}, Case{"with a picture", true, 500}}) {
        SCOPED_TRACE(c.name);
        PopupStage stage;
        AnchoredPopupOptions options;
        if (c.picture)
            options.sourceImage = std::make_shared<SourcePicture>();
        auto route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd, options);
        EXPECT_EQ(route->transitionDuration(), milliseconds(c.duration));
        stage.view().advance(milliseconds(c.duration * 2 / 5));
        ASSERT_NEAR(route->animation().value(), 0.4, 0.05);
        stage.navigator().pop();
        stage.view().advance(milliseconds(c.duration - 20));
        EXPECT_GT(route->animation().value(), 0) << "still folding back";
        stage.view().advance(milliseconds(60));
        EXPECT_TRUE(route->animation().isDismissed());
    }
}

TEST(AnchoredPopupRoute, PickedActionWaitsForThePopupToGoOnlyWithAPicture)
{
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "with a picture" : "plain");
        PopupStage stage;
        AnchoredPopupOptions options;
        if (picture)
            options.sourceImage = std::make_shared<SourcePicture>();
        auto route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd, options);
        stage.tester->pumpAndSettle();
        int runs = 0;
        bool popupGoneWhenRun = false;
        route->runPicked([&] {
            ++runs;
            popupGoneWhenRun = route->animation().isDismissed() && !route->isActive();
        });
        EXPECT_EQ(runs, picture ? 0 : 1);
        stage.navigator().pop();
        stage.view().advance(milliseconds(100));
        reactive::MicrotaskQueue::main().drain();
        EXPECT_EQ(runs, picture ? 0 : 1);
        stage.tester->pumpAndSettle();
        EXPECT_EQ(runs, 1);
        if (picture) {
            EXPECT_TRUE(popupGoneWhenRun);
        }
    }
}

TEST(AnchoredPopupRoute, PlatterStaysUntilTheContentUnfoldsOrTheOpeningEnds)
{
    PopupStage stage;
    auto route = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd);
    stage.view().advance(milliseconds(50));
    EXPECT_TRUE(route->platter().value());
    route->unfolded().setValue(true);
    EXPECT_FALSE(route->platter().value());

    auto plain = stage.openOver(testing::kPopupSource, PopupPlacement::OverAnchorEnd);
    stage.tester->pumpAndSettle();
    EXPECT_FALSE(plain->platter().value()) << "open: the content draws its own surfaces";
}

} // namespace
} // namespace lumiq
