/*
 * Checks the sheet header from three sides: the fade gradient as plain numbers, the pixels a
 * rendered header leaves above scrolled rows, and the position of a lifted child while a real
 * sheet route is dragged by touch. Only the last two need a view, and both pump a frame after the
 * input, because painting and layout show its effect only then.
 */
#include "lumiq_ui/sheet/floating_header_body.h"
#include "lumiq_ui/sheet/sheet_header.h"
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "tests/lumiq_ui/sheet/sheet_stage.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

TEST(FloatingHeader, IsSolidOverItsUpperPartAndFadesOutBelow)
{
    struct Case {
        const char* name;
        double extension;
        double height;
        double solid;
    };
    // The solid share applies to the height without the extension. With 120 px in total and 20 px
    // of extension, 0.5 × (120 − 20) = 50 px stay solid, which is 50/120 ≈ 0.417 of the whole
    // gradient.
    const Case cases[] = {
        {"no extension", 0, 100, 0.5},
        {"20 px below the header", 20, 120, 50.0 / 120},
    };
    const toolkit::Color color(0xFF204060);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const toolkit::LinearGradient gradient =
            floatingHeaderGradient(color, 0.5, row.extension, row.height);
        ASSERT_EQ(gradient.stops.size(), 10u);
        ASSERT_EQ(gradient.colors.size(), 10u);
        EXPECT_EQ(gradient.stops.front(), 0.0);
        // Stop 0 sits at the top edge; the other nine run from the end of the solid part to 1 in
        // eight equal steps, so 0.5, 0.5625 and so on in the first case.
        for (int i = 0; i <= 8; ++i)
            EXPECT_NEAR(gradient.stops[i + 1], row.solid + (1 - row.solid) * i / 8.0, 1e-12);
        EXPECT_EQ(gradient.colors[0], color.withAlpha(1.0));
        EXPECT_EQ(gradient.colors[1], color.withAlpha(1.0));
        EXPECT_EQ(gradient.colors.back().alpha(), 0);
        for (std::size_t i = 1; i < gradient.colors.size(); ++i)
            EXPECT_LE(gradient.colors[i].alpha(), gradient.colors[i - 1].alpha());
    }
}

TEST(FloatingHeaderBody, RowsScrolledUnderTheSheetsToolBarDoNotShowThroughIt)
{
    const toolkit::Color sheet(0xFF204060);
    const toolkit::Color rowInk(0xFFFF0000);
    toolkit::HeadlessView view({400, 600});
    std::vector<toolkit::ComponentPtr> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(
            toolkit::DecoratedBox::colored(rowInk, toolkit::ConstrainedBox::sized(400, 50)));
    // A sheet's tool bar: the handle's 10, the compact bar's 48 and a gap of 10.
    view.setContent(std::make_shared<FloatingHeaderBody>(
        sheet, toolkit::ConstrainedBox::sized(400, 68),
        std::make_shared<toolkit::SingleChildScrollView>(toolkit::ScrollableOptions{},
                                                         toolkit::Flex::column(std::move(rows)))));
    view.pump();
    // The 40 rows come to 2000 px in a 600 px view, which leaves room to scroll rows under the
    // bar.
    view.wheel({200, 300}, {0, -240});
    view.pump();
    const QImage image = view.render();
    const double dpr = image.devicePixelRatio();
    // Takes logical coordinates: the image is addressed in device pixels, hence the factor.
    const auto at = [&](double y) {
        return image.pixelColor(QPoint(int(200 * dpr), int(y * dpr)));
    };
    // The bar's whole height, its title's lower half and the gap under it included.
    for (const double y : {2.0, 34.0, 50.0, 66.0})
        EXPECT_EQ(at(y), QColor(sheet.argb())) << y;
    // Below the 68 px bar the row colour must appear. This proves that rows were painted at all,
    // so the checks above cannot pass on a plain background.
    EXPECT_EQ(at(120), QColor(rowInk.argb()));
}

TEST(SheetOverhangLift, HoldsItsChildInPlaceWhileTheSheetIsDraggedBelowItsFirstDetent)
{
    testing::SheetStage stage;
    // Over a 120 px keyboard the sheet spans the width, so its content is drawn unscaled.
    toolkit::MediaFacts facts;
    facts.size = QSizeF(400, 800);
    facts.viewInsets.bottom = 120;
    stage.view().setMediaFacts(facts);
    toolkit::GlobalKey box;
    auto route = stage.open([&](toolkit::BuildContext&, toolkit::ScrollController&) {
        return std::make_shared<toolkit::Align>(
            std::make_shared<SheetOverhangLift>(std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{40, 40, 40, 40}, nullptr, box.key())),
            toolkit::Alignment::topLeft);
    });
    const QRectF rest = testing::globalRect(box);
    toolkit::HeadlessView& view = stage.view();
    QPointF at(200, 500);
    view.pointerDown(at, toolkit::PointerDeviceKind::Touch);
    // Twelve moves of 10 px, one per 16 ms frame, pull the finger down by 120 px.
    for (int i = 0; i < 12; ++i) {
        at.ry() += 10;
        view.advance(milliseconds(16));
        view.pointerMove(at, toolkit::PointerDeviceKind::Touch);
    }
    // The frame that shows the last move.
    view.pump();
    // The sheet must really have left its resting place, or the unchanged position checked below
    // would prove nothing.
    ASSERT_LT(route->animation().value(), 1.0);
    EXPECT_GT(route->model()->lift().value(), 50);
    EXPECT_NEAR(testing::globalRect(box).top(), rest.top(), 1e-6);
    view.pointerUp(at, toolkit::PointerDeviceKind::Touch);
    stage.nav.tester->pumpAndSettle();
    EXPECT_NEAR(testing::globalRect(box).top(), rest.top(), 1e-6);
    EXPECT_EQ(route->model()->lift().value(), 0.0);
}

} // namespace
} // namespace lumiq
