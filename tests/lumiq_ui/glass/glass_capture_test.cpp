/*
 * Covers the capturing of what lies behind glass panes, from the arithmetic to whole layer trees.
 * The geometry tests call `captureGeometry` alone and check scale, remaining blur, pixel alignment
 * and the held geometry that is passed from call to call. The capture tests put panes under a
 * host, capture or compose it, and inspect the entries, atlases and uniforms: which level a pane
 * lands on, what it sees, and which host does the work. Many colour probes use a blur of 0, so a
 * pixel in a slot equals a pixel of the scene.
 */
#include "lumiq_ui/glass/glass_capture_geometry.h"
#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_host_layer.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/hct/color_scheme.h"

#include "tests/lumiq_ui/glass/glass_layer_fixtures.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq::glass_capture_test {
namespace {

using testing::filledLayer;
using testing::glassHostLayer;
using testing::glassPaneLayer;
using testing::predictableGlass;
using toolkit::Color;

constexpr Color kRed{0xFFFF0000};
constexpr Color kBlue{0xFF0000FF};

QImage composed(const toolkit::Layer& layer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // White marks what no layer has painted; the test of a pane outside its host relies on finding
    // it unchanged.
    image.fill(Qt::white);
    QPainter painter(&image);
    layer.compose(painter);
    return image;
}

const GlassCaptureEntry& entryOf(const LiquidGlassHostLayer& host, const LiquidGlassLayer& layer)
{
    for (const GlassCaptureEntry& entry : host.capturedPanes())
        if (entry.layer.get() == &layer)
            return entry;
    throw std::logic_error("the pane was not captured");
}

// Compares pointers, not content: true only if this very display list was recorded as drawn into
// one of the bands.
bool drawsPicture(const BackdropAtlas& atlas, const std::shared_ptr<const toolkit::DisplayList>& p)
{
    for (const BackdropBand& band : atlas.bands)
        for (const auto& value : band.drawn)
            if (const auto* picture =
                    std::get_if<std::shared_ptr<const toolkit::DisplayList>>(&value);
                picture && *picture == p)
                return true;
    return false;
}

TEST(GlassCaptureGeometry, DownsamplesByTheBlurAndTheLongestSide)
{
    struct Case {
        const char* name;
        double blur;
        double dpr;
        QRectF pane;
        double scale;
        double sigma;
        double baseSigma;
    };
    // Shrinking already counts as a blur of half an atlas pixel. Blurs add as squares, so what is
    // left to apply is the root of 2.5² − 0.5² = 6, about 2.449.
    const double sharp = std::sqrt(2.5 * 2.5 - 0.5 * 0.5);
    // The scale is atlas pixels per logical pixel. Blur 2.5 at dpr 2 is 5 device pixels; halving
    // leaves 2.5 and a scale of 2 / 2 = 1. Blur 40 at dpr 1 is cut to an eighth, 40 / 8 = 5, of
    // which √24.75 remains. The wide capture shrinks for its size alone, so there is no blur left
    // to apply.
    const Case cases[] = {
        {"blur 2.5 at dpr 2 halves", 2.5, 2, {0, 0, 100, 40}, 1, sharp, 2.5},
        {"blur 2.5 at dpr 1 keeps the pixels", 2.5, 1, {0, 0, 100, 40}, 1, 2.5, 2.5},
        {"a 3000 wide sharp capture halves", 0, 1, {0, 0, 3000, 100}, 0.5, 0, 0.5},
        {"blur 40 stops at an eighth", 40, 1, {0, 0, 100, 40}, 1.0 / 8, std::sqrt(25 - 0.25), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, as `captureGeometry` both reads and writes it.
        std::optional<GlassCaptureGeometry> held;
        GlassCaptureInput input;
        input.style = predictableGlass(c.blur);
        input.rect = c.pane;
        const auto region = captureGeometry(input, c.dpr, c.pane, held);
        ASSERT_TRUE(region);
        EXPECT_DOUBLE_EQ(region->geometry.captureScale, c.scale);
        EXPECT_NEAR(region->geometry.sigma, c.sigma, 1e-9);
        EXPECT_NEAR(region->geometry.baseSigma, c.baseSigma, 1e-9);
        EXPECT_FALSE(held) << "nothing is remembered without a hold";
    }
}

TEST(GlassCaptureGeometry, TheCaptureLiesOnWholeAtlasPixelsAroundTheBlurredPane)
{
    std::optional<GlassCaptureGeometry> held;
    GlassCaptureInput input;
    input.style = predictableGlass(4);
    input.rect = {100.3, 50, 80, 40};
    // Blur 4 at dpr 1 halves: the margin of 3 × 4 + 2 logical pixels grows outwards to a grid of
    // two logical pixels.
    const auto region = captureGeometry(input, 1, {0, 0, 400, 300}, held);
    ASSERT_TRUE(region);
    // With a margin of 14, the left edge 100.3 − 14 = 86.3 goes down to 86 and the right edge
    // 180.3 + 14 = 194.3 up to 196. Top and bottom, 36 and 104, already lie on the grid. That
    // makes 110 × 68 logical pixels, or 55 × 34 in the atlas.
    EXPECT_EQ(region->geometry.captureRect, QRectF(QPointF(86, 36), QPointF(196, 104)));
    EXPECT_EQ(region->geometry.captureSize, QSize(55, 34));
    // The interest stays unrounded and reaches 10 pixels beyond the pane, less than the margin of
    // 14.
    EXPECT_EQ(region->interest, QRectF(90.3, 40, 100, 60));

    const auto clipped = captureGeometry(input, 1, {0, 0, 150, 300}, held);
    EXPECT_EQ(clipped->geometry.captureRect.right(), 150) << "the capture stays inside the host";
    // The margin would reach back to x 146, inside the host, yet the pane gets no capture.
    input.rect = {160, 50, 80, 40};
    EXPECT_FALSE(captureGeometry(input, 1, {0, 0, 150, 300}, held)) << "a pane outside the host";
}

TEST(GlassCaptureGeometry, AHoldingPaneKeepsItsCaptureWhileItStaysInside)
{
    std::optional<GlassCaptureGeometry> held;
    GlassCaptureInput input;
    input.style = predictableGlass(4);
    input.rect = {100, 50, 80, 40};
    // The hold spans x 80 to 220. The pane moves from 100–180 to 120–200, still within it, and
    // then to 180–260, which leaves it and forces a new capture.
    input.hold = QRectF(80, 40, 140, 60);
    const QRectF bounds(0, 0, 400, 300);
    const auto first = captureGeometry(input, 1, bounds, held);
    ASSERT_TRUE(held);
    input.rect.translate(20, 0);
    const auto moved = captureGeometry(input, 1, bounds, held);
    EXPECT_EQ(moved->geometry, first->geometry) << "still inside what was captured";
    input.rect.translate(60, 0);
    const auto beyond = captureGeometry(input, 1, bounds, held);
    EXPECT_NE(beyond->geometry.captureRect, first->geometry.captureRect);
    // The remembered geometry is dropped by the next call without a hold, not by the reset itself,
    // hence the call whose result is ignored.
    input.hold.reset();
    (void)captureGeometry(input, 1, bounds, held);
    EXPECT_FALSE(held) << "letting go forgets it";
}

TEST(GlassCapture, AnOverlappingPaneLiesALevelAboveAndSeesTheGlassBeneath)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "alone");
        // Only the address matters: panes given the same tag pointer form a group. Members of a
        // group do not see each other, so they can share one level.
        static const int tag = 0;
        auto host = glassHostLayer({0, 0, 200, 100});
        host->append(filledLayer({0, 0, 200, 100}, kRed));
        LiquidGlassStyle green = predictableGlass(0);
        // Opaque green without blur hides the red completely, so the overlap is either one colour
        // or the other.
        green.tint = Color(0xFF00FF00);
        auto below = glassPaneLayer({10, 10, 80, 60}, green, grouped ? &tag : nullptr);
        auto above =
            glassPaneLayer({60, 20, 80, 60}, predictableGlass(0), grouped ? &tag : nullptr);
        host->append(below);
        host->append(above);
        host->capture();
        EXPECT_EQ(entryOf(*host, *below).depth, 0);
        EXPECT_EQ(entryOf(*host, *above).depth, grouped ? 0 : 1);
        ASSERT_EQ(host->atlases().size(), grouped ? 1u : 2u);
        // The last atlas belongs to the topmost level; for the group it is the only one.
        const BackdropAtlas& seen = host->atlases().back();
        EXPECT_EQ(drawsPicture(seen, below->glassPicture()), !grouped);
        // The capture of the pane above, where the pane below lies: its green glass, or red.
        const GlassCapture& capture = entryOf(*host, *above).main;
        // The slot begins 2 pixels left of and above the pane, at host (58, 18). Adding 20 gives
        // (78, 38), inside the overlap of x 60–90 and y 20–70.
        const QPoint overlap = capture.slot.topLeft() + QPoint(20, 20);
        EXPECT_EQ(seen.image.pixel(overlap), grouped ? kRed.argb() : 0xFF00FF00u);
    }
}

TEST(GlassCapture, TheDockMakesOneCaptureAtStandardAndASharpOneUnderAHazeAtUltra)
{
    const LiquidGlassStyle dock =
        dockGlassStyle(ColorScheme::fromSeed(Brightness::Light, 0xFF6750A4));
    for (const LiquidGlassQuality quality :
         {LiquidGlassQuality::Standard, LiquidGlassQuality::Ultra}) {
        const bool ultra = quality == LiquidGlassQuality::Ultra;
        SCOPED_TRACE(ultra ? "ultra" : "standard");
        auto host = glassHostLayer({0, 0, 400, 200});
        // Has to come before the capture, which decides by the quality whether a pane gets a
        // second, hazy capture.
        host->setQuality(quality);
        host->append(filledLayer({0, 0, 400, 200}, kRed));
        auto pane = glassPaneLayer({100, 100, 200, 60}, dock);
        host->append(pane);
        host->capture();
        const GlassCaptureEntry& entry = entryOf(*host, *pane);
        EXPECT_EQ(entry.haze.has_value(), ultra);
        // The entry holds the style as used for the capture. At Ultra its blur is 0, because the
        // softness comes from the haze capture and is mixed in by the weight checked below.
        EXPECT_DOUBLE_EQ(entry.style.blur, ultra ? 0 : 15.6);
        EXPECT_EQ(entry.main.region.geometry.sigma == 0, ultra) << "the main capture is sharp";
        if (ultra) {
            EXPECT_EQ(entry.haze->region.geometry.captureScale, 1.0 / 7);
            EXPECT_GT(entry.haze->region.geometry.sigma, 0);
        }
        EXPECT_FLOAT_EQ(pane->uniforms()[24], ultra ? 0.72f : 0.f) << "the haze weight";
    }
}

TEST(GlassCapture, APaneInsideAFadedGroupIsCapturedFromTheGroupAloneAtFullStrength)
{
    auto host = glassHostLayer({0, 0, 100, 100});
    host->append(filledLayer({0, 0, 100, 100}, kRed));
    auto group = std::make_shared<toolkit::OpacityLayer>(0.5);
    // Blue ends at x 30 while the pane runs from 10 to 50, so part of the pane has nothing of its
    // own group behind it.
    group->append(filledLayer({0, 0, 30, 100}, kBlue));
    auto pane = glassPaneLayer({10, 10, 40, 40}, predictableGlass(0));
    group->append(pane);
    host->append(group);
    host->capture();

    const GlassCaptureEntry& entry = entryOf(*host, *pane);
    // The fading group bounds the capture: only content within it is drawn, without its opacity of
    // 0.5, which applies later to group and glass together.
    EXPECT_EQ(entry.boundary.get(), group.get());
    const GlassCapture& capture = entry.main;
    const QImage& atlas = host->atlases().front().image;
    // The capture rect starts 2 px left of the pane: x 10 of the pane is slot pixel 2.
    EXPECT_EQ(atlas.pixel(capture.slot.topLeft() + QPoint(5, 10)), kBlue.argb()) << "unfaded";
    // Slot pixel 30 is host x 38, past the blue. Full transparency there shows that the red page
    // was left out.
    EXPECT_EQ(qAlpha(atlas.pixel(capture.slot.topLeft() + QPoint(30, 10))), 0)
        << "nothing of the page outside the group";
    EXPECT_EQ(entry.main.veil, Color());
    // The third recorded command must be the image fill; `std::get` throws if it is of another
    // kind, so a change in the recording order fails here.
    const auto& fill =
        std::get<toolkit::DisplayList::DrawImage>(pane->glassPicture()->commands().at(2));
    EXPECT_EQ(fill.blend, QPainter::CompositionMode_Source) << "the glass replaces the group";
}

TEST(GlassCapture, APaneOutsideTheHostCompositesNothing)
{
    auto host = glassHostLayer({0, 0, 100, 100});
    auto pane = glassPaneLayer({120, 10, 40, 40}, predictableGlass(0));
    host->append(pane);
    // The image is twice as wide as the host so that the pane's place at x 120–160 can be looked
    // at.
    const QImage image = composed(*host, {200, 100});
    // The pass does reach the pane and stamps it, so the missing picture is a decision and not a
    // pane left out.
    EXPECT_EQ(pane->stamp(), currentGlassCapturePass());
    EXPECT_EQ(pane->glassPicture(), nullptr);
    EXPECT_TRUE(host->capturedPanes().empty());
    EXPECT_EQ(image.pixel(140, 30), 0xFFFFFFFFu) << "not even the body";
}

TEST(GlassCapture, AnInnerHostLeavesTheCaptureToTheOuterOne)
{
    auto outer = glassHostLayer({0, 0, 100, 100});
    auto inner = glassHostLayer({0, 0, 100, 100});
    outer->append(filledLayer({0, 0, 100, 100}, kRed));
    auto pane = glassPaneLayer({10, 10, 40, 40}, predictableGlass(2));
    inner->append(pane);
    outer->append(inner);
    // Passes are counted globally and other tests add to them, so only the difference counts.
    const int before = currentGlassCapturePass();
    (void)composed(*outer, {100, 100});
    EXPECT_EQ(currentGlassCapturePass(), before + 1) << "one pass";
    EXPECT_EQ(outer->capturedPanes().size(), 1u);
    EXPECT_TRUE(inner->capturedPanes().empty());
    // The inner host is composed within the outer one's pass and must not draw an atlas of its
    // own; the pane still carries that pass's stamp.
    EXPECT_EQ(inner->work().draws, 0);
    EXPECT_EQ(pane->stamp(), currentGlassCapturePass());
}

} // namespace
} // namespace lumiq::glass_capture_test
