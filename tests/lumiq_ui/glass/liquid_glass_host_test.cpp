/*
 * Renders pages of glass panes over a striped background headlessly and checks what the glass host
 * captured and which pictures the panes kept. page() puts a Stack inside a host inside a scope,
 * the fixture's view draws it, and the tests read results back from the render tree through
 * host(), panes() and depths(). Content has to be set and a frame run before those helpers have
 * layers to read. Counters are compared between renders, so a needless redraw fails a test
 * although the image would look the same.
 */
#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_group.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_host_layer.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/render_liquid_glass.h"
#include "lumiq_ui/glass/render_liquid_glass_host.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/paint_components.h"

#include <gtest/gtest.h>

namespace lumiq::glass_host_test {
namespace {

using toolkit::Color;
using toolkit::ComponentPtr;

// Paints bars 3 wide with gaps of 3, so the panes have sharp edges behind them rather than a flat
// colour.
class Stripes final : public toolkit::CustomPainter {
public:
    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // Bars start at 0, 6, 12 and so on; a width of 300 gives 50 bars, the last at 294. A zero
        // width draws nothing.
        for (double x = 0; x < size.width(); x += 6)
            canvas.fillRect({x, 0, 3, size.height()}, Color(0xFF2040C0));
    }
    // There is no state, so a replaced instance paints the same picture.
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter&) const override { return false; }
};

ComponentPtr glassAt(double left, double top, bool grouped = false)
{
    LiquidGlassOptions options;
    // The capture scale expected below depends on this blur, so the two change together.
    options.style.blur = 3;
    ComponentPtr glass = std::make_shared<LiquidGlass>(options);
    // Each pane gets a group of its own, inside the Positioned, which stays the direct child of
    // the Stack.
    if (grouped)
        glass = std::make_shared<LiquidGlassGroup>(std::move(glass));
    toolkit::Positioned::Edges edges;
    edges.left = left;
    edges.top = top;
    edges.width = 80;
    edges.height = 40;
    return std::make_shared<toolkit::Positioned>(edges, std::move(glass));
}

ComponentPtr page(std::vector<ComponentPtr> panes, bool hostEnabled = true,
                  LiquidGlassQuality quality = LiquidGlassQuality::Standard)
{
    // The Stack paints in list order, so the stripes go in front of the list to lie beneath the
    // panes. The panes keep their given order, which decides their depths.
    panes.insert(panes.begin(), toolkit::Positioned::fill(std::make_shared<toolkit::CustomPaint>(
                                    std::make_shared<const Stripes>())));
    return std::make_shared<LiquidGlassScope>(
        true, quality,
        std::make_shared<LiquidGlassHost>(hostEnabled,
                                          std::make_shared<toolkit::Stack>(std::move(panes))));
}

class GlassHostTest : public ::testing::Test {
protected:
    // Looks the host up anew on each call and dereferences it, so a page() must be showing.
    RenderLiquidGlassHost& host()
    {
        return *testing::findRender<RenderLiquidGlassHost>(view.root().renderView());
    }
    std::vector<std::shared_ptr<LiquidGlassLayer>> panes()
    {
        std::vector<std::shared_ptr<LiquidGlassLayer>> found;
        collect(view.root().renderView(), found);
        return found;
    }
    // Needs an enabled host that has rendered, as a disabled one has no layer.
    std::vector<int> depths()
    {
        std::vector<int> found;
        for (const GlassCaptureEntry& entry : host().hostLayer()->capturedPanes())
            found.push_back(entry.depth);
        return found;
    }

    toolkit::HeadlessView view{{300, 200}, 2.0};

private:
    static void collect(toolkit::RenderObject& node,
                        std::vector<std::shared_ptr<LiquidGlassLayer>>& found)
    {
        // The walk goes on below a glass that was found, so panes come in tree order, parents
        // first.
        if (auto* glass = dynamic_cast<RenderLiquidGlass*>(&node))
            found.push_back(glass->glassLayer());
        node.visitChildren([&found](toolkit::RenderObject& child) { collect(child, found); });
    }
};

TEST_F(GlassHostTest, OverlappingPanesStackUnlessTheyAreGrouped)
{
    // The panes cover 20..100 by 20..60 and 60..140 by 40..80. They share a 40 by 20 area, so the
    // second lies at depth 1.
    view.setContent(page({glassAt(20, 20), glassAt(60, 40)}));
    (void)view.render();
    EXPECT_EQ(depths(), (std::vector<int>{0, 1}));
    view.setContent(page({glassAt(20, 20, true), glassAt(60, 40, true)}));
    (void)view.render();
    EXPECT_EQ(depths(), (std::vector<int>{0, 0}));
}

TEST_F(GlassHostTest, TheHostCapturesAtTheViewsRatioAndTheScopesQuality)
{
    view.setContent(page({glassAt(20, 20)}, true, LiquidGlassQuality::Standard));
    (void)view.render();
    const auto layer = host().hostLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->devicePixelRatio(), 2.0);
    EXPECT_EQ(layer->quality(), LiquidGlassQuality::Standard);
    // The bounds are logical: 300 by 200, not the 600 by 400 device pixels of ratio 2.
    EXPECT_EQ(layer->bounds(), QRectF(0, 0, 300, 200));
    // Blur 3 at ratio 2 downsamples by 3.
    EXPECT_DOUBLE_EQ(layer->capturedPanes().front().main.region.geometry.captureScale, 2.0 / 3);
}

TEST_F(GlassHostTest, ADisabledHostLeavesThePanesTheirBodies)
{
    view.setContent(page({glassAt(20, 20)}));
    (void)view.render();
    // Held across the content change, so the checks below look at the same layer object.
    const std::shared_ptr<LiquidGlassLayer> pane = panes().front();
    EXPECT_NE(pane->glassPicture(), nullptr);
    const int stamped = pane->stamp();

    view.setContent(page({glassAt(20, 20)}, false));
    view.pump();
    EXPECT_EQ(host().hostLayer(), nullptr);
    // Compared before the next render(): the pass has already moved beyond the pane's stamp.
    EXPECT_GT(currentGlassCapturePass(), stamped) << "the stamped panes fall back at once";
    (void)view.render();
    EXPECT_EQ(pane->glassPicture(), nullptr);
    EXPECT_EQ(pane->bodyRecordings(), 1);
}

TEST_F(GlassHostTest, AStillPageWithGlassWaitsForNothingAndRecordsNothingAgain)
{
    view.setContent(page({glassAt(20, 20), glassAt(60, 40), glassAt(180, 120)}));
    (void)view.render();
    // Half a second passes before the counters are noted, so work still settling does not count
    // against the still frames.
    view.advance(std::chrono::milliseconds(500));
    const auto layer = host().hostLayer();
    const int draws = layer->work().draws;
    std::vector<int> recordings;
    for (const auto& pane : panes())
        recordings.push_back(pane->glassRecordings());
    for (int frame = 0; frame < 3; ++frame)
        (void)view.render();
    EXPECT_TRUE(view.isIdle()) << "no timer and no frame pending";
    EXPECT_EQ(layer->work().draws, draws) << "every atlas is kept";
    std::vector<int> after;
    for (const auto& pane : panes())
        after.push_back(pane->glassRecordings());
    EXPECT_EQ(after, recordings) << "every glass picture is kept";
}

} // namespace
} // namespace lumiq::glass_host_test
