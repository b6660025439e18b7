/*
 * Pins down a popup's barrier colour, shadow, corner shape and rim stroke. The colours come from a
 * scheme whose scrim and shadow withScrim sets to known values, so RGB is compared exactly and
 * alpha within one 8-bit step. The rim is checked through the recorded drawing commands that
 * strokesOf collects, not through pixels.
 */
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/shapes/superellipse_shape.h"

#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/hct/color_scheme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/painting/rounded_corner_border.h"

#include <gtest/gtest.h>

#include <QLinearGradient>

namespace lumiq {
namespace {

using toolkit::DisplayList;

// Alpha is held in 8 bits, so 0.48 becomes 122 / 255 = 0.4784; the tolerance allows one step of
// about 0.0039.
constexpr double kAlphaStep = 1.0 / 255;

ColorScheme withScrim(Brightness brightness, Argb scrim)
{
    ColorScheme scheme = defaultSchemeFor(brightness);
    scheme.scrim = scrim;
    // Differs from both scrim colours used here, so a shadow tinted from the scrim would be
    // noticed.
    scheme.shadow = 0xFF102030;
    return scheme;
}

TEST(PopupLook, BarrierIsTheScrimAtTheBrightnessAlphaWhateverItsOwn)
{
    struct Case {
        const char* name;
        Brightness brightness;
        Argb scrim;
        double alpha;
    };
    // Scrims with the same RGB but different alpha must give the same barrier: the scrim's own
    // alpha is replaced, not multiplied in.
    const Case cases[] = {
        {"dark opaque scrim", Brightness::Dark, 0xFF112233, 0.48},
        {"dark faint scrim", Brightness::Dark, 0x10112233, 0.48},
        {"light opaque scrim", Brightness::Light, 0xFF112233, 0.2},
        {"light clear scrim", Brightness::Light, 0x00112233, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const toolkit::Color color = barrierColor(withScrim(c.brightness, c.scrim));
        EXPECT_EQ(color.argb() & 0xFFFFFF, 0x112233u);
        EXPECT_NEAR(color.opacity(), c.alpha, kAlphaStep);
    }
}

TEST(PopupLook, ShadowIsStrongerOnDarkAndScalesWithStrength)
{
    struct Case {
        const char* name;
        Brightness brightness;
        double strength;
        double alpha;
    };
    // Dark has 1.5 times the light alpha, 0.118 × 1.5 = 0.177, and strength multiplies it: 0.177 ×
    // 0.5 = 0.0885.
    const Case cases[] = {
        {"light", Brightness::Light, 1, 0.118},
        {"dark", Brightness::Dark, 1, 0.177},
        {"dark at half", Brightness::Dark, 0.5, 0.0885},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shadows = popupShadows(withScrim(c.brightness, 0xFF000000), c.strength);
        ASSERT_EQ(shadows.size(), 1u);
        EXPECT_EQ(shadows[0].color.argb() & 0xFFFFFF, 0x102030u);
        EXPECT_NEAR(shadows[0].color.opacity(), c.alpha, kAlphaStep);
        EXPECT_EQ(shadows[0].offset, QPointF(0, 8));
        EXPECT_EQ(shadows[0].blurRadius, 29);
        EXPECT_EQ(shadows[0].spreadRadius, 0);
    }
}

TEST(PopupLook, SuperellipseShapeHasContinuousCornersOfTheRadius)
{
    const auto shape = superellipseShape(24);
    const auto* rounded = dynamic_cast<const toolkit::RoundedSuperellipseBorder*>(shape.get());
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->radius(), toolkit::BorderRadius::circular(24));
    // Shapes from two separate calls must compare equal by value, whether or not they share an
    // object.
    EXPECT_TRUE(shape->equals(*superellipseShape(24)));
}

std::vector<DisplayList::StrokePath> strokesOf(const QRectF& rect, double radius)
{
    // Three different bevel alphas let a test tell which one landed at which stop.
    const LiquidGlassRim rim{.bevelOuter = 0.3, .bevelNear = 0.2, .bevelInner = 0.1, .shine = 0.9};
    DisplayList list;
    toolkit::Canvas canvas(list);
    paintRimStroke(rim, canvas, rect, radius);
    std::vector<DisplayList::StrokePath> strokes;
    for (const auto& command : list.commands()) {
        // A command of another kind fails the test here, so the returned strokes stand for the
        // whole drawing.
        EXPECT_TRUE(std::holds_alternative<DisplayList::StrokePath>(command));
        if (const auto* stroke = std::get_if<DisplayList::StrokePath>(&command))
            strokes.push_back(*stroke);
    }
    return strokes;
}

TEST(PopupLook, RimStrokeRunsJustOutsideTheEdgeDarkestAtTheSides)
{
    const QRectF rect(10, 20, 200, 100);
    const auto strokes = strokesOf(rect, 20);
    ASSERT_EQ(strokes.size(), 1u);
    const auto& stroke = strokes[0];
    EXPECT_DOUBLE_EQ(stroke.pen.widthF(), 0.67);
    const QRectF bounds = stroke.path.boundingRect();
    // The stroke's centre line lies half its width outside the rect, 0.67 / 2 = 0.335, so the
    // line's inner side runs along the rect's edge.
    EXPECT_NEAR(bounds.left(), 10 - 0.335, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 120 + 0.335, 1e-9);

    const auto* gradient = stroke.pen.brush().gradient();
    ASSERT_NE(gradient, nullptr);
    ASSERT_EQ(gradient->type(), QGradient::LinearGradient);
    const auto* linear = static_cast<const QLinearGradient*>(gradient);
    EXPECT_EQ(linear->start().y(), linear->finalStop().y()) << "runs across, not down";
    const QGradientStops stops = gradient->stops();
    ASSERT_EQ(stops.size(), 6);
    // The band is the radius over the width, 20 / 200 = 0.1, which puts the stops at 0, 0.025,
    // 0.1, 0.9, 0.975 and 1, mirrored about the middle.
    const double band = 20.0 / 200;
    const double positions[] = {0, band / 4, band, 1 - band, 1 - band / 4, 1};
    const double alphas[] = {0.3, 0.2, 0.1, 0.1, 0.2, 0.3};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(stops[i].first, positions[i], 1e-9);
        EXPECT_NEAR(stops[i].second.alphaF(), alphas[i], kAlphaStep);
        EXPECT_EQ(stops[i].second.rgb() & 0xFFFFFF, 0u);
    }
}

TEST(PopupLook, RimStrokeOfAnOversizedRadiusIsAPillAndOfNoWidthNothing)
{
    const QRectF rect(0, 0, 100, 40);
    const auto pill = strokesOf(rect, 500);
    ASSERT_EQ(pill.size(), 1u);
    // A pill's ends are half circles: the stroke's path passes the middle of the left end and
    // stays clear of the corner.
    const QPainterPath& path = pill[0].path;
    // The radius is cut to half the height, 20. The path then reaches x = -0.335 at y = 20, so
    // -0.2 is inside, while (1, 1) is about 26.9 from the end's centre (20, 20), beyond the path's
    // 20.335.
    EXPECT_TRUE(path.contains(QPointF(-0.2, 20)));
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    const QGradientStops stops = pill[0].pen.brush().gradient()->stops();
    // The reduced radius gives 20 / 100 = 0.2; the 500 passed in would give 5, outside a
    // gradient's range of 0 to 1.
    EXPECT_NEAR(stops[2].first, 0.2, 1e-9) << "the band is the radius over the width";

    // A band measured as a share of the width has no meaning at width 0, so no stroke may be
    // recorded.
    EXPECT_TRUE(strokesOf(QRectF(0, 0, 0, 40), 8).empty());
}

} // namespace
} // namespace lumiq
