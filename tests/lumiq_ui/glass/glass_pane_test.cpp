/*
 * Checks what a glass pane paints, records and reports by reading pixels, recorded commands and
 * uniform values. paintPane runs the pane into a new container, and composeOverStripes draws that
 * container over a known pattern, so an expected pixel follows from its x. A layer shows its
 * filtered backdrop once recordGlassPicture has been given the number from the latest
 * advanceGlassCapturePass; after a further advance it falls back to the painted body. The pass
 * counter, the failure sink and the suppression depth reach beyond a single pane, so the tests
 * advance or restore them themselves.
 */
#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/glass_program.h"
#include "lumiq_ui/glass/glass_suppression.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_pane.h"

#include "reactive/failure_report.h"

#include "toolkit/painting/picture_layer.h"
#include "toolkit/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using toolkit::Color;
using toolkit::DisplayList;

// Both are opaque and hold no green, so green in a composed pixel must come from what was drawn
// over the stripes.
constexpr Color kStripeA{0xFFFF0000};
constexpr Color kStripeB{0xFF0000FF};

// A glass look whose pixels are easy to predict: no edge light, no shade.
LiquidGlassStyle plainStyle(Color tint, double saturation = 1.0)
{
    LiquidGlassStyle style;
    style.tint = tint;
    style.saturation = saturation;
    style.edgeLight = 0;
    return style;
}

// Paints the pane into a fresh container, as a render box's paint would.
std::shared_ptr<toolkit::ContainerLayer> paintPane(LiquidGlassPane& pane, const QRectF& rect,
                                                   const LiquidGlassShape& shape,
                                                   const LiquidGlassStyle& style,
                                                   const LiquidGlassPaneOptions& options = {})
{
    auto container = std::make_shared<toolkit::ContainerLayer>();
    toolkit::PaintingContext::record(*container, [&](toolkit::PaintingContext& context, QPointF) {
        pane.paint(context, rect, shape, style, options);
    });
    return container;
}

// Vertical stripes of two colours, four pixels wide, under whatever is composed.
QImage composeOverStripes(const toolkit::Layer& layer, QSize size = {60, 40})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (int x = 0; x < size.width(); x += 4)
        painter.fillRect(x, 0, 4, size.height(), ((x / 4) % 2 ? kStripeB : kStripeA).toQColor());
    layer.compose(painter);
    painter.end();
    return image;
}

// Must follow the same rule as the loop in composeOverStripes: 30 / 4 is 7, odd, so blue; 33 / 4
// is 8, even, so red.
Color stripeAt(int x)
{
    return (x / 4) % 2 ? kStripeB : kStripeA;
}

GlassBackdrop solidBackdrop(Color color, QSize size = {40, 30})
{
    GlassBackdrop backdrop;
    backdrop.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    backdrop.image.fill(color.toQColor());
    // The bounds run from the centre of the first pixel to the centre of the last: a 40 by 30
    // image gives an origin of 0.5, 0.5 and a size of 39 by 29.
    backdrop.main.bounds = QRectF(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1));
    return backdrop;
}

// The program is declared before the pane that is built from it, so it is constructed first and
// destroyed last.
class GlassPaneTest : public ::testing::Test {
protected:
    GlassProgram program;
    LiquidGlassPane pane{program};
};

TEST_F(GlassPaneTest, CornersAreClampedToHalfTheShorterSide)
{
    // A 40 by 30 pane allows a radius of 30 / 2 = 15, so the 100 asked for is cut to 15.
    paintPane(pane, {0, 0, 40, 30}, LiquidGlassCorners{toolkit::BorderRadius::circular(100)},
              plainStyle(Color(0x80FFFFFF)));
    const LiquidGlassLayer& layer = *pane.layer();
    EXPECT_EQ(layer.pane().radius, toolkit::BorderRadius::circular(15));
    EXPECT_EQ(layer.pane().kind, LiquidGlassLayer::ShapeKind::Corners);
}

TEST_F(GlassPaneTest, WithoutAHostThePaneShowsItsStrengthenedTintOverWhateverLiesBeneath)
{
    const Color tint(0x66FFFFFF);
    const auto tree =
        paintPane(pane, {10, 5, 40, 30}, LiquidGlassCorners{toolkit::BorderRadius::circular(8)},
                  plainStyle(tint));
    const QImage image = composeOverStripes(*tree);
    // Alpha 0x66 is 102 / 255 = 0.4, raised to 0.6. White at 0.6 over the blue stripe at x = 30
    // gives red 153 and blue 255; over the red one at x = 33 it gives red 255 and blue 153.
    const Color raised = tint.withAlpha(tint.opacity() + 0.2);
    for (const QPoint at : {QPoint(30, 20), QPoint(33, 20)}) {
        const Color beneath = stripeAt(at.x());
        const Color expected = Color::alphaBlend(raised, beneath);
        EXPECT_NEAR(qRed(image.pixel(at)), expected.red(), 1) << at.x();
        EXPECT_NEAR(qBlue(image.pixel(at)), expected.blue(), 1) << at.x();
    }
    EXPECT_EQ(image.pixel(5, 20), stripeAt(5).argb()) << "nothing outside the pane";
}

TEST_F(GlassPaneTest, TheBodyHasAGradientEdgeAndADarkInnerEdgeAndNoBackdrop)
{
    LiquidGlassStyle style = plainStyle(Color(0x40FFFFFF));
    style.edgeLight = 0.5;
    style.shade = 0.2;
    style.shadeFar = 0.6;
    LiquidGlassLayer::Pane body;
    body.rect = {0, 0, 40, 30};
    body.radius = toolkit::BorderRadius::circular(10);
    body.style = style;
    DisplayList list;
    toolkit::Canvas canvas(list);
    paintGlassBody(canvas, body, OverCapture::No);

    std::vector<const DisplayList::StrokePath*> strokes;
    const DisplayList::FillPath* fill = nullptr;
    for (const auto& command : list.commands()) {
        EXPECT_FALSE(std::holds_alternative<DisplayList::DrawImage>(command));
        // Keeps the first fill, which carries the tint; later fills are ignored.
        if (const auto* f = std::get_if<DisplayList::FillPath>(&command))
            fill = fill ? fill : f;
        if (const auto* s = std::get_if<DisplayList::StrokePath>(&command))
            strokes.push_back(s);
    }
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->brush.color().alphaF(), 0x40 / 255.0 + 0.2, 0.005);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0]->pen.brush().style(), Qt::LinearGradientPattern);
    EXPECT_DOUBLE_EQ(strokes[0]->pen.widthF(), style.edgeWidth);
    EXPECT_EQ(strokes[1]->pen.color().rgb() & 0xFFFFFF, 0u);
    // The inner edge takes the mean of the two shades, 0.4, times 0.3, which is an alpha of 0.12.
    EXPECT_NEAR(strokes[1]->pen.color().alphaF(), (0.2 + 0.6) / 2 * 0.3, 0.005);

    DisplayList over;
    toolkit::Canvas overCanvas(over);
    paintGlassBody(overCanvas, body, OverCapture::Yes);
    EXPECT_NEAR(std::get<DisplayList::FillPath>(over.commands().front()).brush.color().alphaF(),
                0x40 / 255.0, 0.005)
        << "over a backdrop the tint is laid as it is";
}

TEST_F(GlassPaneTest, AStampedLayerLaysItsFilteredBackdropSliceOverWhatLiesBeneath)
{
    const auto tree =
        paintPane(pane, {10, 5, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0x00000000), 0.0));
    LiquidGlassLayer& layer = *pane.layer();
    GlassBackdrop backdrop = solidBackdrop(Color(0xFF00C000));
    // The slot's pixel (0, 0) lies at the pane's top-left.
    backdrop.main.c = 0;
    backdrop.main.d = 0;
    const int pass = advanceGlassCapturePass();
    layer.recordGlassPicture(pass, backdrop);
    const QImage image = composeOverStripes(*tree);
    // Green is the backdrop's only colour channel, so its luminance is 0.7152 * 192 = 137.3, and
    // red and green both come out near 137.
    const int grey = qRound(0.7152 * 0xC0);
    EXPECT_NEAR(qGreen(image.pixel(30, 20)), grey, 2) << "saturation 0 greys the backdrop";
    EXPECT_NEAR(qRed(image.pixel(30, 20)), grey, 2);
    EXPECT_EQ(image.pixel(5, 20), stripeAt(5).argb());

    // Advancing without recording leaves the layer with an outdated number. The stripe at x = 30
    // is blue, and black at 0.2 over it leaves 0.8 * 255 = 204.
    advanceGlassCapturePass();
    const QImage unstamped = composeOverStripes(*tree);
    EXPECT_NEAR(qBlue(unstamped.pixel(30, 20)), qRound(0.8 * 255), 1)
        << "the body alone: the transparent tint raised to 0.2 over the stripe";
    EXPECT_EQ(qGreen(unstamped.pixel(30, 20)), 0);
    EXPECT_EQ(layer.glassPicture(), nullptr) << "a pass that missed the layer drops its picture";
}

TEST_F(GlassPaneTest, UnchangedInputsKeepThePictures)
{
    const auto tree =
        paintPane(pane, {0, 0, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0x80FFFFFF)));
    LiquidGlassLayer& layer = *pane.layer();
    const GlassBackdrop backdrop = solidBackdrop(Color(0xFF336699));
    layer.recordGlassPicture(advanceGlassCapturePass(), backdrop);
    const auto first = layer.glassPicture();
    // The pass number is new but the backdrop is equal, so the count stays at 1 and the picture is
    // the same object.
    layer.recordGlassPicture(advanceGlassCapturePass(), backdrop);
    EXPECT_EQ(layer.glassRecordings(), 1);
    EXPECT_EQ(layer.glassPicture(), first);

    GlassBackdrop veiled = backdrop;
    veiled.veil = Color(0x40000000);
    layer.recordGlassPicture(advanceGlassCapturePass(), veiled);
    EXPECT_EQ(layer.glassRecordings(), 2) << "a veil colour is an input";
    EXPECT_FLOAT_EQ(layer.uniforms()[28], float(0x40 / 255.0));

    // With the glass picture out of date both composes draw the body, yet it is recorded once.
    advanceGlassCapturePass();
    (void)composeOverStripes(*tree);
    (void)composeOverStripes(*tree);
    EXPECT_EQ(layer.bodyRecordings(), 1);
    // The returned container is dropped. The old tree still reaches the pane's layer, which the
    // pane keeps across paints, and the changed tint costs a second body recording.
    paintPane(pane, {0, 0, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0x80FF0000)));
    (void)composeOverStripes(*tree);
    EXPECT_EQ(layer.bodyRecordings(), 2);
}

// The uniforms are a flat float array, so a value that moves to another index gives no compile
// error and has to be caught here. The same pane is painted with three shapes, and the entries
// compared with c.kind are those that depend on the shape.
TEST_F(GlassPaneTest, TheUniformsDescribeThePaneInTheirFixedOrder)
{
    struct Case {
        const char* name;
        LiquidGlassShape shape;
        float kind;
    };
    QPainterPath outline;
    outline.addEllipse(0, 0, 40, 30);
    LiquidGlassGoo goo{outline, {QRectF(0, 0, 20, 30), QRectF(20, 0, 20, 30)}, {3}, 0.5};
    const Case cases[] = {
        {"corners", LiquidGlassCorners{toolkit::BorderRadius::circular(6)}, 0},
        {"outline", LiquidGlassOutline{outline}, 1},
        {"goo", goo, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiquidGlassStyle style = plainStyle(Color(0xFF102030));
        style.bezel = 7;
        LiquidGlassPaneOptions options;
        options.glow = {QPointF(3, 4), 9, 0.16, 0};
        paintPane(pane, {5, 6, 40, 30}, c.shape, style, options);
        LiquidGlassLayer& layer = *pane.layer();
        GlassBackdrop backdrop = solidBackdrop(Color(0xFF000000), {64, 32});
        backdrop.baseSigma = 1.5;
        layer.recordGlassPicture(advanceGlassCapturePass(), backdrop);
        const std::vector<float>& u = layer.uniforms();
        ASSERT_EQ(u.size(), LiquidGlassLayer::kUniformCount);
        EXPECT_EQ(u[0], 64);
        EXPECT_EQ(u[1], 32);
        // The negated origin of the pane, which starts at 5, 6.
        EXPECT_EQ(u[2], -5);
        EXPECT_EQ(u[3], -6);
        EXPECT_EQ(u[15], 1.5f);
        EXPECT_EQ(u[18], 1) << "no haze slot maps to identity";
        EXPECT_EQ(u[29], 40);
        EXPECT_EQ(u[30], 30);
        EXPECT_EQ(u[31], 7);
        EXPECT_FLOAT_EQ(u[88], float(0x10 / 255.0));
        EXPECT_EQ(u[95], 3);
        EXPECT_EQ(u[99], 9);
        EXPECT_EQ(u[108], c.kind);
        // The corner radius of 6 is written for the corner shape; outline and goo leave this entry
        // at 0.
        EXPECT_EQ(u[33], c.kind == 0 ? 6.0f : 0.0f);
        EXPECT_EQ(u[109] > 0, c.kind == 1) << "only an outline has an edge profile";
        // The goo block starts at entry 213 and its own entry 24 holds the number of boxes, so
        // entry 237 reads 2 for the goo and 0 for the other shapes.
        EXPECT_EQ(u[213 + 24], c.kind == 2 ? 2.0f : 0.0f) << "the goo block's box count";
    }
}

TEST_F(GlassPaneTest, TwoPanesReportTheAbsentProgramOnce)
{
    std::vector<reactive::Failure> reports;
    // The sink holds a reference to the local vector, so it is taken out again before the ASSERT
    // below, which can leave the test early.
    reactive::setFailureSink([&reports](const reactive::Failure& f) { reports.push_back(f); });
    // Both panes share the fixture's program, and the first one paints twice, so three paints must
    // still give a single report.
    LiquidGlassPane other(program);
    paintPane(pane, {0, 0, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0x80FFFFFF)));
    paintPane(other, {0, 0, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0x80FFFFFF)));
    paintPane(pane, {0, 0, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0x80FFFFFF)));
    reactive::setFailureSink({});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().label, "liquid glass");
    EXPECT_NE(reports.front().error.find("liquid_glass.frag"), std::string::npos);
    EXPECT_EQ(pane.layer()->pane().program, nullptr);
    EXPECT_FALSE(program.isLoaded());
}

TEST_F(GlassPaneTest, ASnapshotTakenWithGlassSuppressedHoldsNoGlass)
{
    const auto tree =
        paintPane(pane, {10, 5, 40, 30}, LiquidGlassCorners{}, plainStyle(Color(0xFFFFFFFF)));
    const QImage shown = composeOverStripes(*tree);
    EXPECT_EQ(shown.pixel(30, 20), 0xFFFFFFFFu);
    // The opaque white pane hides the stripes when shown; with glass suppressed the blue stripe at
    // x = 30 is untouched. The callable's result is handed back to the caller.
    const QImage snapshot = runWithGlassSuppressed([&] { return composeOverStripes(*tree); });
    EXPECT_EQ(snapshot.pixel(30, 20), stripeAt(30).argb());
    EXPECT_FALSE(isGlassSuppressed());

    // The return type is spelled out because a lambda that only throws would otherwise return
    // void.
    EXPECT_THROW(runWithGlassSuppressed([]() -> int { throw std::runtime_error("snapshot"); }),
                 std::runtime_error);
    EXPECT_FALSE(isGlassSuppressed()) << "a throwing snapshot restores the depth";
}

TEST_F(GlassPaneTest, ShadowsLieBeneathAStillPaneAndFollowAHoldingOne)
{
    LiquidGlassPaneOptions options;
    options.shadows = {toolkit::BoxShadow{Color(0x40000000), QPointF(0, 2), 6, 0}};
    const auto still = paintPane(pane, {10, 10, 40, 30}, LiquidGlassCorners{},
                                 plainStyle(Color(0x80FFFFFF)), options);
    ASSERT_EQ(still->children().size(), 2u);
    EXPECT_NE(dynamic_cast<toolkit::PictureLayer*>(still->children()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<LiquidGlassLayer*>(still->children()[1].get()), nullptr);

    // Setting hold swaps the two children: the shadow picture moves from before the glass layer to
    // after it.
    options.hold = QRectF(0, 0, 40, 30);
    const auto holding = paintPane(pane, {10, 10, 40, 30}, LiquidGlassCorners{},
                                   plainStyle(Color(0x80FFFFFF)), options);
    ASSERT_EQ(holding->children().size(), 2u);
    EXPECT_NE(dynamic_cast<LiquidGlassLayer*>(holding->children()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<toolkit::PictureLayer*>(holding->children()[1].get()), nullptr);

    // Nothing of the shadow is drawn inside the pane.
    advanceGlassCapturePass();
    // Suppression takes out the glass and leaves the shadow picture. The pane ends at y = 40, so
    // the image is made 60 high to reach row 42, where the shadow, moved down by 2 and blurred,
    // must show.
    const QImage image = runWithGlassSuppressed([&] {
        return composeOverStripes(*still, {60, 60});
    });
    EXPECT_EQ(image.pixel(30, 25), stripeAt(30).argb());
    EXPECT_NE(image.pixel(30, 42), stripeAt(30).argb()) << "the shadow shows below the pane";
}

TEST_F(GlassPaneTest, AnOutlineIsShiftedToThePaneAndMeasuredAroundItsCentre)
{
    // The outline is given in the pane's own space and comes back moved by 10, 5. Its profile is
    // measured from the centre, so entry 0, to the right, is 40 / 2 = 20 and entry 16, downwards,
    // is 30 / 2 = 15.
    QPainterPath outline;
    outline.addRect(0, 0, 40, 30);
    paintPane(pane, {10, 5, 40, 30}, LiquidGlassOutline{outline}, plainStyle(Color(0x80FFFFFF)));
    const LiquidGlassLayer::Pane& shown = pane.layer()->pane();
    EXPECT_EQ(shown.path.boundingRect(), QRectF(10, 5, 40, 30));
    EXPECT_NEAR(shown.profile[0], 20, 1e-6);
    EXPECT_NEAR(shown.profile[16], 15, 1e-6);
    EXPECT_EQ(shown.radius, toolkit::BorderRadius{});
}

} // namespace
} // namespace lumiq
