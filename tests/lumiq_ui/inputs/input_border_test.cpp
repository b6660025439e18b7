/*
 * Checks the outlines of input fields as values, without a field around them: what they paint, how
 * they scale and how one blends into another. Painting goes into a display list, so the tests
 * compare the paths of strokes and fills instead of pixels. Borders travel as shared pointers to
 * the base type, and asApp turns one back into a kit outline whose width, colour and radii can be
 * read.
 */
#include "lumiq_ui/inputs/input_border.h"

#include "toolkit/painting/canvas.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using toolkit::BorderRadius;
using toolkit::BorderSide;
using toolkit::BorderStyle;
using toolkit::Color;

const QRectF kRect(0, 0, 120, 48);

std::shared_ptr<const InputBorder> app(double width, double radius, Color color = Color(0xFF000000))
{
    return std::make_shared<AppInputBorder>(BorderSide{color, width},
                                            BorderRadius::circular(radius));
}

// Gives a reference into the border it is passed, so some shared pointer has to keep that border
// alive while the result is read. For null or another kind of border the test is marked as failed
// but runs on with a default outline, so no null pointer is followed.
const AppInputBorder& asApp(const std::shared_ptr<const InputBorder>& border)
{
    const auto* result = dynamic_cast<const AppInputBorder*>(border.get());
    EXPECT_TRUE(result) << "expected a kit outline";
    // Static, because the reference to it is used after this function has returned.
    static const AppInputBorder kNone;
    return result ? *result : kNone;
}

TEST(AppInputBorder, DefaultStrokesOneBlackPixelInsideARadiusSixteenOutline)
{
    const AppInputBorder border = AppInputBorder::kitDefault();
    EXPECT_EQ(border.borderRadius(), BorderRadius::circular(16));
    EXPECT_EQ(border.borderSide(), (BorderSide{Color(0xFF000000), 1.0, BorderStyle::Solid,
                                               BorderSide::kStrokeAlignInside}));
    toolkit::DisplayList list;
    toolkit::Canvas canvas(list);
    border.paint(canvas, kRect);
    ASSERT_EQ(list.commands().size(), 1u);
    const auto& stroke = std::get<toolkit::DisplayList::StrokePath>(list.commands()[0]);
    EXPECT_EQ(stroke.path.boundingRect(), kRect.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPainterPath outline = border.outerPath(kRect);
    // With a radius of 16 the corner's circle is centred on (16, 16). The point (1, 1) is about 21
    // away from it and so outside, while (60, 1) lies under the straight part of the top edge.
    EXPECT_FALSE(outline.contains(QPointF(1, 1))) << "the corner is cut";
    EXPECT_TRUE(outline.contains(QPointF(60, 1)));
}

TEST(AppInputBorder, PaintsOnlyTheRectangleWithoutRadiiAndNothingWithoutASide)
{
    toolkit::DisplayList list;
    toolkit::Canvas canvas(list);
    // The steps of this test share one list. This paint adds nothing, so the stroke below is
    // command 0 and the fill after it command 1.
    AppInputBorder(BorderSide::none()).paint(canvas, kRect);
    EXPECT_TRUE(list.isEmpty());

    const AppInputBorder square(BorderSide{Color(0xFF000000), 2.0}, BorderRadius{});
    square.paint(canvas, kRect);
    ASSERT_EQ(list.commands().size(), 1u);
    const auto& stroke = std::get<toolkit::DisplayList::StrokePath>(list.commands()[0]);
    // Half of the width of 2 puts the path's corner on (1, 1) itself; with any rounding that point
    // would be cut off.
    EXPECT_TRUE(stroke.path.contains(QPointF(1, 1)));
    EXPECT_EQ(stroke.path.boundingRect(), kRect.adjusted(1, 1, -1, -1));

    square.paintInterior(canvas, kRect, Color(0xFF00FF00));
    const auto& fill = std::get<toolkit::DisplayList::FillPath>(list.commands()[1]);
    // The fill reaches the outer edge and is not drawn in by half the width as the stroke is.
    EXPECT_EQ(fill.path.boundingRect(), kRect);
}

TEST(AppInputBorder, ScalesItsWidthAndRadiiAndVanishesAtZero)
{
    // The default is 1 wide with a radius of 16, so the factor can be read off directly: 0.5 gives
    // 0.5 and 8. Below zero the width stops at 0 while the radius goes on to -16, and the style is
    // None from zero downwards.
    const struct {
        double t;
        double width;
        double radius;
        BorderStyle style;
    } cases[] = {
        {0.5, 0.5, 8, BorderStyle::Solid},
        {2.0, 2.0, 32, BorderStyle::Solid},
        {0.0, 0.0, 0, BorderStyle::None},
        {-1.0, 0.0, -16, BorderStyle::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        // The reference below is into the scaled border: it is held for as long as it is read.
        const std::shared_ptr<const InputBorder> border = AppInputBorder::kitDefault().scale(c.t);
        const AppInputBorder& scaled = asApp(border);
        EXPECT_DOUBLE_EQ(scaled.borderSide().width, c.width);
        EXPECT_DOUBLE_EQ(scaled.borderRadius().bottomLeft, c.radius);
        EXPECT_EQ(scaled.borderSide().style, c.style);
    }
    // There is nothing to scale, so the shared instance itself comes back; the pointers are
    // compared.
    EXPECT_EQ(NoInputBorder::instance()->scale(0.5), NoInputBorder::instance());
}

TEST(LerpInputBorder, BlendsKitOutlinesAndSwitchesAtTheMidpointToOtherKinds)
{
    const auto thin = app(1, 16, Color(0xFF000000));
    const auto thick = app(3, 8, Color(0xFFFF0000));
    const std::shared_ptr<const InputBorder> none = NoInputBorder::instance();

    const std::shared_ptr<const InputBorder> between = lerpInputBorder(thin, thick, 0.5);
    const AppInputBorder& half = asApp(between);
    // Half way between widths 1 and 3 is 2, and between radii 16 and 8 it is 12.
    EXPECT_DOUBLE_EQ(half.borderSide().width, 2.0);
    EXPECT_DOUBLE_EQ(half.borderRadius().topLeft, 12.0);
    EXPECT_EQ(half.borderSide().color, Color::lerp(Color(0xFF000000), Color(0xFFFF0000), 0.5));

    // Between different kinds there is no blend, so one of the two borders passed in is returned
    // as the same object. At exactly 0.5 it is already the second. With both ends absent the
    // result is null.
    const struct {
        const char* name;
        std::shared_ptr<const InputBorder> a;
        std::shared_ptr<const InputBorder> b;
        double t;
        std::shared_ptr<const InputBorder> expected;
    } switches[] = {
        {"to none before the midpoint", thin, none, 0.49, thin},
        {"to none at the midpoint", thin, none, 0.5, none},
        {"from none before the midpoint", none, thick, 0.3, none},
        {"from none after the midpoint", none, thick, 0.7, thick},
        {"nothing to nothing", nullptr, nullptr, 0.5, nullptr},
    };
    for (const auto& c : switches) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lerpInputBorder(c.a, c.b, c.t), c.expected);
    }

    // An absent end grows from nothing or shrinks to it.
    EXPECT_DOUBLE_EQ(asApp(lerpInputBorder(nullptr, thick, 0.25)).borderSide().width, 0.75);
    // A quarter of the way, a width of 3 has grown to 3 × 0.25 = 0.75, and a radius of 8 has
    // shrunk to 8 × 0.75 = 6. The blended border is a temporary that lives until the whole
    // expression ends, so it needs no name here.
    EXPECT_DOUBLE_EQ(asApp(lerpInputBorder(thick, nullptr, 0.25)).borderRadius().topRight, 6.0);
}

TEST(NoInputBorder, DrawsNoLineWhateverSideItIsGiven)
{
    toolkit::DisplayList list;
    toolkit::Canvas canvas(list);
    const auto& none = NoInputBorder::instance();
    none->paint(canvas, kRect);
    // A side given afterwards must not turn it into a border that draws.
    none->withSide(BorderSide{Color(0xFF000000), 4.0})->paint(canvas, kRect);
    EXPECT_TRUE(list.isEmpty());
    // Though it has no line it still has a shape, the whole rectangle.
    EXPECT_EQ(none->outerPath(kRect).boundingRect(), kRect);
}

} // namespace
} // namespace lumiq
