/*
 * Checks which kind of route each show function opens on a wide window and on the mobile layout,
 * and what the sheet's content can read about its sheet from its build context. A stage opens the
 * sheet from the home page's context, pumps until the transition has settled and returns the top
 * route. The content's probe stores the sheet type and the modal flag during that build, so both
 * may be read only after the sheet has been shown.
 */
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/sheet/form_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"
#include "tests/support/build_probe.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using testing::KitNavigatorView;

// A window of the given layout whose home page hands out its context; what a sheet's content
// reads of its sheet is kept.
struct PresentationStage {
    // The builders capture this stage by address, so it has to stay where it was constructed.
    explicit PresentationStage(bool mobile)
        : nav(std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                  return pelaxon::testing::probe(
                      [this](toolkit::BuildContext& context) { home = &context; });
              }),
              mobile ? QSizeF(400, 800) : QSizeF(1200, 800), mobile)
    {}

    toolkit::PageBuilder content()
    {
        return [this](toolkit::BuildContext&) {
            return pelaxon::testing::probe([this](toolkit::BuildContext& context) {
                // Without a provider the type is cleared, so a test cannot mistake an earlier
                // sheet's value for the current one.
                const SheetProvider* sheet = SheetProvider::maybeOf(context);
                type = sheet ? std::optional(sheet->type()) : std::nullopt;
                modal = SheetProvider::isModalSheetOf(context);
            });
        };
    }
    toolkit::Route* shown(QCoro::Task<toolkit::RouteResult> result)
    {
        // The task is stored, not awaited, because the checks run while the sheet is still open. A
        // second call replaces the task of the first.
        task.emplace(std::move(result));
        nav.tester->pumpAndSettle();
        return nav.navigator().currentRoute();
    }

    // Declared before the navigator view, whose page builder writes to it; placed after it, this
    // initializer could reset a context that was already stored.
    toolkit::BuildContext* home = nullptr;
    KitNavigatorView nav;
    std::optional<QCoro::Task<toolkit::RouteResult>> task;
    std::optional<SheetType> type;
    bool modal = false;
};

TEST(SheetPresentation, ShowSheetPicksASideSheetOnAWideWindowAndASnapSheetOnTheMobileLayout)
{
    const SheetProps props{.backgroundColor = toolkit::Color(0xFF112233), .detents = {0.4, 0.8}};
    PresentationStage wide(false);
    // The cast yields null for another kind of route, so the assertion has to come before the
    // pointer is used.
    auto* side = dynamic_cast<ModalSideSheetRoute*>(
        wide.shown(showSheet(wide.content(), *wide.home, props)));
    ASSERT_TRUE(side);
    EXPECT_EQ(side->backgroundColor(), props.backgroundColor);
    EXPECT_EQ(wide.type, SheetType::SideSheet);
    EXPECT_FALSE(wide.modal);

    PresentationStage mobile(true);
    auto* snap = dynamic_cast<SnapSheetRoute*>(
        mobile.shown(showSheet(mobile.content(), *mobile.home, props)));
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->detents(), props.detents);
    // The props say nothing about fitting the content, so this is what showSheet chooses by
    // itself.
    EXPECT_TRUE(snap->fitsContent());
    EXPECT_EQ(mobile.type, SheetType::BottomSheet);
    EXPECT_TRUE(mobile.modal);
}

TEST(SheetPresentation, AFormSheetIsACardOnAWideWindowAndASnapSheetOnTheMobileLayout)
{
    PresentationStage wide(false);
    EXPECT_TRUE(
        dynamic_cast<FormSheetRoute*>(wide.shown(showFormSheet(wide.content(), *wide.home))));
    EXPECT_EQ(wide.type, SheetType::FormSheet);
    EXPECT_TRUE(wide.modal);
    PresentationStage mobile(true);
    EXPECT_TRUE(
        dynamic_cast<SnapSheetRoute*>(mobile.shown(showFormSheet(mobile.content(), *mobile.home))));
}

TEST(SheetPresentation, AnExtendSheetIsASideSheetOnAWideWindowUnlessForcedToAPage)
{
    PresentationStage side(false);
    EXPECT_TRUE(dynamic_cast<ModalSideSheetRoute*>(
        side.shown(showExtendSheet(*side.home, side.content()))));
    PresentationStage forced(false);
    toolkit::Route* page = forced.shown(
        showExtendSheet(*forced.home, forced.content(), ExtendProps{.forceFull = true}));
    EXPECT_FALSE(dynamic_cast<ModalSideSheetRoute*>(page));
    // The home page and the forced page make two entries, so the content was pushed as a route of
    // its own.
    EXPECT_EQ(forced.nav.navigator().history().size(), 2u);
    EXPECT_EQ(forced.type, SheetType::Page);
    EXPECT_FALSE(forced.modal);
}

TEST(SheetPresentation, ASheetOpenedFromAPageInsideASheetGoesOnTheNavigatorHostingThatSheet)
{
    PresentationStage stage(true);
    toolkit::BuildContext* inner = nullptr;
    toolkit::NavigatorOptions pages;
    // This page lives in a navigator inside the sheet, and its probe hands out a context from
    // there.
    pages.initialRouteObject = std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
        return pelaxon::testing::probe([&](toolkit::BuildContext& context) { inner = &context; });
    });
    stage.shown(showSheet(
        [&pages](toolkit::BuildContext&) {
            return toolkit::ConstrainedBox::sized(400, 400,
                                                  std::make_shared<SheetPagesNavigator>(pages));
        },
        *stage.home));
    ASSERT_TRUE(inner);
    // Confirms that the context really is nested, without which the next sheet would reach the
    // outer navigator trivially.
    ASSERT_TRUE(isInSheetPagesNavigator(*inner));
    auto* nested = dynamic_cast<SnapSheetRoute*>(stage.shown(showSheet(stage.content(), *inner)));
    ASSERT_TRUE(nested);
    // Home, the outer sheet and the nested one make three entries; had the nested sheet gone to
    // the inner navigator, this count would have stayed at two.
    EXPECT_EQ(stage.nav.navigator().history().size(), 3u);
    EXPECT_EQ(nested->navigator(), &stage.nav.navigator());
}

} // namespace
} // namespace lumiq
