/*
 * Exercises what a sheet publishes to the components built inside it and to the page beneath it:
 * corner radii, the modal flag, the scroll factory, the dismiss handler and the cover animation.
 * Probes read these from their build context and store them in locals, which the tests compare
 * with the route and its model. Opening a sheet through the stage pushes its route and settles the
 * entrance, so checks start from a resting sheet. Later input has to be settled again before
 * results are read.
 */
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/sheet/sheet_cover.h"
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "toolkit/widgets/scroll_controller.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"
#include "tests/support/build_probe.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;
using testing::SheetStage;

TEST(SheetCorners, FollowTheDisplaysRoundingAndTheSheetsDetachment)
{
    struct Case {
        const char* name;
        std::optional<toolkit::BorderRadius> display;
        double detachment;
        toolkit::BorderRadius corners;
    };
    // The first two radii are the top corners, the last two the bottom ones. On a square display
    // the bottom follows the detachment: 28 × 0.5 = 14 half way, 0 when resting. An absent display
    // radius and a default-constructed one both count as square. A rounded display keeps the
    // bottom corners round even at rest, 38 for a radius of 50.
    const Case cases[] = {
        {"square display, floating", std::nullopt, 1, {28, 28, 28, 28}},
        {"square display, resting on the edge", std::nullopt, 0, {28, 28, 0, 0}},
        {"square display, half way", toolkit::BorderRadius{}, 0.5, {28, 28, 14, 14}},
        {"rounded display, resting", toolkit::BorderRadius::circular(50), 0, {38, 38, 38, 38}},
        {"slightly rounded display, half way",
         toolkit::BorderRadius::circular(20),
         0.5,
         {20, 20, 29, 29}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sheetCorners(row.display, row.detachment), row.corners);
    }
}

TEST(SheetScopes, ContentInASnapSheetKnowsItsSheetAndItsCorners)
{
    SheetStage stage;
    // Starts at the opposite of the expected result, so a page probe that did not run fails the
    // check below. The flags read inside the sheet start false for the same reason.
    bool modalOutside = true;
    std::vector<std::optional<toolkit::BorderRadius>> seen;
    bool modal = false;
    bool hasFactory = false;
    SheetDismissNotifier* handler = nullptr;
    stage.nav.navigator().push(std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
        return pelaxon::testing::probe([&](toolkit::BuildContext& context) {
            modalOutside = SheetProvider::isModalSheetOf(context);
            EXPECT_FALSE(SheetCornersScope::maybeOf(context));
        });
    }));
    stage.nav.tester->pumpAndSettle();
    auto route = stage.open([&](toolkit::BuildContext&, toolkit::ScrollController&) {
        return pelaxon::testing::probe([&](toolkit::BuildContext& context) {
            modal = SheetProvider::isModalSheetOf(context);
            seen.push_back(SheetCornersScope::maybeOf(context));
            hasFactory = SheetScrollScope::factoryOf(context) != nullptr;
            handler = SheetDismissScope::handlerOf(context);
        });
    });
    EXPECT_FALSE(modalOutside);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(hasFactory);
    EXPECT_EQ(handler, &route->dismissHandler());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), (toolkit::BorderRadius{28, 28, 28, 28}));
    // One detent up takes the extent from 0.5625 × 800 = 450 to 0.9 × 800 = 720. The new corners
    // can reach `seen` only through another run of the probe, so the check covers the rebuild as
    // well as the value.
    route->model()->stepBy(1);
    stage.nav.tester->pumpAndSettle();
    // Published after the frame, and the content rebuilt with it.
    EXPECT_EQ(seen.back(), (toolkit::BorderRadius{28, 28, 0, 0}));
}

TEST(SheetScopes, AScrollScopeWithTheSameBoundFactoryDoesNotNotify)
{
    int target = 0;
    int other = 0;
    // The owner serves as an identity: its address is passed on and the int behind it is not read.
    // The callable is equivalent on each call, so the address is what tells two factories apart.
    const auto make = [](const void* owner) {
        return SheetScrollFactory(owner, [](double offset) {
            return std::make_unique<toolkit::ScrollController>(offset);
        });
    };
    const SheetScrollScope before(make(&target), nullptr);
    EXPECT_FALSE(SheetScrollScope(make(&target), nullptr).updateShouldNotify(before));
    EXPECT_TRUE(SheetScrollScope(make(&other), nullptr).updateShouldNotify(before));
    const SheetProvider plain(SheetType::BottomSheet, nullptr);
    EXPECT_FALSE(SheetProvider(SheetType::BottomSheet, nullptr).updateShouldNotify(plain));
    EXPECT_TRUE(SheetProvider(SheetType::FormSheet, nullptr).updateShouldNotify(plain));
    // The sheet type is unchanged here; gaining a pop handler is enough to notify dependents.
    EXPECT_TRUE(
        SheetProvider(SheetType::BottomSheet, nullptr, {}, SheetProvider::HandlePop(&target, [] {}))
            .updateShouldNotify(plain));
}

TEST(SheetDismiss, ABarrierTapWithAHandlerInstalledRunsTheHandlerInsteadOfPopping)
{
    SheetStage stage;
    toolkit::GlobalKey box;
    auto route = stage.open(testing::filling(box));
    int asked = 0;
    // The handler counts the request and finishes without popping anything, so the route must
    // still be active afterwards.
    route->dismissHandler().replaceValue([&asked]() -> QCoro::Task<void> {
        ++asked;
        co_return;
    });
    // At extent 450 the sheet's top edge stands at 800 - 450 = 350, so y = 100 lands on the
    // barrier.
    stage.view().tap(QPointF(200, 100));
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(route->isActive());

    // A fling the handler refuses springs the sheet back, and leaves no velocity behind.
    testing::drag(stage.view(), QPointF(200, 500), 200, 50, milliseconds(0));
    // The drag moved down 200 px at 50 px per 16 ms, about 3125 px/s, and lifted without a pause.
    // The spring back needs settling before the value and extent can be compared exactly.
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(route->isActive());
    EXPECT_EQ(route->animation().value(), 1.0);
    EXPECT_EQ(testing::extentOf(*route), 450);

    // With the handler emptied, the same tap pops the route again.
    route->dismissHandler().replaceValue({});
    stage.view().tap(QPointF(200, 100));
    stage.nav.tester->pumpAndSettle();
    EXPECT_FALSE(route->isActive());
    EXPECT_TRUE(stage.view().isIdle());
}

TEST(SheetCover, APageFollowsTheSheetOverItAndAnUncoveredPageReadsZero)
{
    SheetStage stage;
    toolkit::Animation<double>* covered = nullptr;
    toolkit::Animation<double>* top = nullptr;
    stage.nav.navigator().push(std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
        return pelaxon::testing::probe(
            [&](toolkit::BuildContext& context) { covered = &coverAnimationOf(context); });
    }));
    stage.nav.tester->pumpAndSettle();
    ASSERT_TRUE(covered);
    EXPECT_EQ(covered->value(), 0.0);
    EXPECT_EQ(covered->status(), toolkit::AnimationStatus::Dismissed);

    std::vector<double> values;
    const toolkit::ListenerId id =
        covered->addListener([&] { values.push_back(covered->value()); });
    auto route = stage.open([&](toolkit::BuildContext&, toolkit::ScrollController&) {
        return pelaxon::testing::probe(
            [&](toolkit::BuildContext& context) { top = &coverAnimationOf(context); });
    });
    EXPECT_EQ(covered->value(), 1.0);
    // An empty or one-entry list would count as sorted, so two samples are needed before the order
    // shows that the cover rises without dipping.
    ASSERT_GE(values.size(), 2u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // Nothing covers the sheet itself.
    ASSERT_TRUE(top);
    EXPECT_EQ(top->value(), 0.0);

    stage.nav.navigator().pop();
    stage.nav.tester->pumpAndSettle();
    EXPECT_EQ(covered->value(), 0.0);
    // `values` is declared after the stage and is destroyed before it. The listener holds a
    // reference to it, so it has to be gone before the stage is torn down.
    covered->removeListener(id);
    EXPECT_TRUE(stage.view().isIdle());
}

} // namespace
} // namespace lumiq
