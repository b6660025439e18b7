/*
 * Shows two 40 by 40 panes in a row inside a goo surface and checks the joined body by its pixels,
 * its outline and the number of outline builds. show() lays out and pumps the page, surface()
 * finds the render object, and midway() renders and samples the gap between the panes. Pixels are
 * in view coordinates, with the surface at (20, 20), while outlines are in the surface's own.
 */
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/goo/goo_pane.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/press/press_transform_box.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/render_view.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

constexpr toolkit::Color kBody{0xFF2040C0};
const QRgb kWhite = testing::kPage.argb();

class GooSurfaceTest : public ::testing::Test {
protected:
    // Two 40 × 40 panes `gap` apart at (20, 20); the first lifted by `lift`, the second a pane
    // only when `secondJoins`.
    void show(double gap, GooSurfaceOptions options = {kBody}, double lift = 0,
              bool secondJoins = true)
    {
        // Used bare when the second square is not a pane, so the row keeps its layout and only the
        // goo changes.
        const auto square = [] { return toolkit::ConstrainedBox::sized(40, 40); };
        toolkit::FlexOptions row;
        // Keeps the row as wide as its content: 40 + gap + 40.
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = gap;
        // The boundary keeps the transform's own repaint from reaching the surface.
        toolkit::ComponentPtr first =
            std::make_shared<toolkit::RepaintBoundary>(std::make_shared<PressTransform>(
                PressTransformValues{.lift = lift}, std::make_shared<GooPane>(square())));
        toolkit::ComponentPtr second = secondJoins ? std::make_shared<GooPane>(square()) : square();
        view.setContent(testing::onPage(
            {20, 20}, std::make_shared<GooSurface>(std::move(options),
                                                   toolkit::Flex::row({first, second}, row))));
        view.pump();
    }
    [[nodiscard]] RenderGooSurface& surface()
    {
        return *testing::findRender<RenderGooSurface>(view.root().renderView());
    }
    // The pixel on the axis of the row midway between the two panes.
    [[nodiscard]] QRgb midway(double gap) { return view.render().pixel(60 + int(gap / 2), 40); }

    toolkit::HeadlessView view{QSizeF(200, 100)};
};

TEST_F(GooSurfaceTest, JoinsPanesOnlyWhileTheirGapIsBelowHalfTheReach)
{
    // The reach at rest is 8, so a gap of 3 is below its half and a gap of 5 is not.
    show(3);
    EXPECT_EQ(midway(3), kBody.argb());
    // The pills themselves are painted, their corners not.
    EXPECT_EQ(view.render().pixel(40, 40), kBody.argb());
    // One pixel in from the square's corner, which the pill's radius of 20 leaves uncovered.
    EXPECT_EQ(view.render().pixel(21, 21), kWhite);
    show(5);
    EXPECT_EQ(midway(5), kWhite);
}

TEST_F(GooSurfaceTest, ALiftReachesFurtherAndRepaintsAsTheTransformMoves)
{
    // Too wide at rest, but below 8, half the lifted reach of 16.
    show(7);
    EXPECT_EQ(midway(7), kWhite);
    auto* transform = testing::findRender<RenderPressTransform>(view.root().renderView());
    // Set on the render object without a new build, so the surface has to learn of the lift from
    // the transform itself.
    transform->setLift(1);
    view.pump();
    EXPECT_EQ(midway(7), kBody.argb());
    // One build for the first frame and one for the lift.
    EXPECT_EQ(surface().outlineBuilds(), 2u);
}

TEST_F(GooSurfaceTest, ShadowsShowOnlyOutsideTheBody)
{
    // With a transparent fill, anything dark inside the pill could only come from the shadow.
    show(3, {toolkit::Color(0x00000000),
             {toolkit::BoxShadow{
                 .color = toolkit::Color(0xFF000000), .offset = {0, 6}, .blurRadius = 4}}});
    const QImage image = view.render();
    // Inside the transparent body the page shows untouched; below it the shadow darkens it.
    EXPECT_EQ(image.pixel(40, 40), kWhite);
    // Two pixels above the pill's bottom edge at 60, where the shadow would show if it were not
    // cut out.
    EXPECT_EQ(image.pixel(40, 58), kWhite);
    // Three pixels below the edge; the shadow, moved down by 6, reaches 66 even before its blur.
    EXPECT_LT(qGray(image.pixel(40, 63)), 200);
}

TEST_F(GooSurfaceTest, RebuildsTheOutlineOnlyWhenThePanesMove)
{
    show(3);
    EXPECT_EQ(surface().outlineBuilds(), 1u);
    // Only the colour differs. The new fill must appear while the count stays at 1.
    show(3, {toolkit::Color(0xFF00A000)});
    EXPECT_EQ(view.render().pixel(40, 40), 0xFF00A000);
    EXPECT_EQ(surface().outlineBuilds(), 1u);
    show(4, {toolkit::Color(0xFF00A000)});
    EXPECT_EQ(surface().outlineBuilds(), 2u);
}

TEST_F(GooSurfaceTest, APaneThatLeavesTakesItsPillAlong)
{
    show(3);
    // 40 + 3 + 40 = 83, starting at 0 because the outline leaves out the page offset.
    EXPECT_EQ(surface().outline().boundingRect(), QRectF(0, 0, 83, 40));
    show(3, {kBody}, 0, false);
    EXPECT_EQ(surface().outline().boundingRect(), QRectF(0, 0, 40, 40));
    // Inside the second square, which still takes up 63 to 103 in the row but no longer has a
    // pill.
    EXPECT_EQ(view.render().pixel(80, 40), kWhite);
}

TEST_F(GooSurfaceTest, AGlassBodyIsOneGooPaneOverThePillsInsteadOfTheFill)
{
    const LiquidGlassStyle look = chromeGlassStyle(testing::kitTheme()->colorScheme());
    show(3, {.color = kBody, .glass = look});
    // A reference to the surface's own pointer, so it and the pane below are read only before the
    // next show().
    const std::shared_ptr<LiquidGlassLayer>& glass = surface().glassLayer();
    ASSERT_NE(glass, nullptr);
    const LiquidGlassLayer::Pane& pane = glass->pane();
    EXPECT_EQ(pane.kind, LiquidGlassLayer::ShapeKind::Goo);
    EXPECT_EQ(pane.style, look);
    // The joined outline of both pills, where the surface lies on the page.
    EXPECT_EQ(pane.rect, QRectF(20, 20, 83, 40));
    EXPECT_EQ(pane.path.boundingRect(), pane.rect);
    EXPECT_NE(midway(3), kBody.argb()) << "no fill under the glass";

    show(3, {.color = kBody});
    // Without a glass style the layer is dropped and the plain fill returns.
    EXPECT_EQ(surface().glassLayer(), nullptr);
    EXPECT_EQ(midway(3), kBody.argb());
}

TEST(GooSurface, TellsItsSubtreeItLiesInside)
{
    std::vector<bool> inside;
    const auto probe = [&inside] {
        return pelaxon::testing::probe(
            [&inside](toolkit::BuildContext& c) { inside.push_back(GooSurface::isInside(c)); });
    };
    toolkit::HeadlessView view(QSizeF(100, 100));
    view.setContent(testing::onPage(
        {0, 0},
        toolkit::Flex::row({probe(), std::make_shared<GooSurface>(GooSurfaceOptions{}, probe())})));
    view.pump();
    // One entry per build, in tree order: the sibling outside the surface, then the child inside.
    // A second build of either would lengthen the list and fail.
    EXPECT_EQ(inside, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace lumiq
