/*
 * Checks the shape badge from two sides: pixels of a badge rendered on a page, and the display
 * list that its painter records on a bare canvas. renderBadge goes through a headless view and
 * yields an image for the tests on form and rotation. record and commandsOf yield the drawing
 * commands themselves, so transforms and pen widths can be compared exactly, without rounding to
 * pixels. The last two tests are about identity: when shapePathOf hands out the same path object,
 * and how a painter that gets a different object answers shouldRepaint.
 */
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/shapes/rounded_polygon.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lumiq {
namespace {

using toolkit::Color;
using toolkit::DisplayList;
namespace catalogue = shapes::material_shapes;

constexpr Color kShape{0xFF2050C0};
constexpr Color kChild{0xFFE03020};

// Copies the commands of one kind out of the list, in recording order. T has to be one of the
// alternatives of the command variant, or std::get_if does not compile.
template <typename T>
std::vector<T> commandsOf(const DisplayList& list)
{
    std::vector<T> found;
    for (const auto& command : list.commands()) {
        if (const auto* match = std::get_if<T>(&command))
            found.push_back(*match);
    }
    return found;
}

// Paints with no view, layout or page around the painter, so that whatever is in the list was put
// there by this one paint call.
DisplayList record(const ShapePainter& painter, QSizeF size)
{
    DisplayList list;
    toolkit::Canvas canvas(list);
    painter.paint(canvas, size);
    return list;
}

// A badge at (20, 20) on a white 200 × 200 page.
QImage renderBadge(const shapes::RoundedPolygon& shape, ShapeBadgeOptions options,
                   toolkit::ComponentPtr child = nullptr)
{
    toolkit::HeadlessView view({200, 200});
    testing::showOnPage(view, std::make_shared<ShapeBadge>(shape, options, std::move(child)));
    return view.render();
}

TEST(ShapeBadgeTest, ACircleBadgeIsADiscOfItsSide)
{
    const QImage image = renderBadge(catalogue::circle(), {.color = kShape, .size = 48});
    // The badge starts at 20 and is 48 wide, so its middle is at 20 + 48 / 2 = 44 and its radius
    // is 24.
    const QPointF centre(44, 44);
    for (const double angle : {0.0, 0.7, 1.9, 3.3, 4.4, 5.8}) {
        const QPointF direction(std::cos(angle), std::sin(angle));
        // The probes stand 1.5 to either side of the radius of 24. That leaves room for rounding
        // to whole pixels and for the smoothed edge.
        const QPoint inside = (centre + direction * 22.5).toPoint();
        const QPoint outside = (centre + direction * 25.5).toPoint();
        EXPECT_TRUE(testing::near(image.pixel(inside), kShape.argb(), 8)) << angle;
        EXPECT_EQ(image.pixel(outside), testing::kPage.argb()) << angle;
    }
    // The square's corners lie outside the disc.
    EXPECT_EQ(image.pixel(22, 22), testing::kPage.argb());
    // This point is 22 from the centre on both axes, about 31 along the diagonal: beyond the
    // radius of 24 but within the 48 square.
    EXPECT_EQ(image.pixel(66, 66), testing::kPage.argb());
}

TEST(ShapeBadgeTest, RotationTurnsTheShapeButNotTheChild)
{
    // A wide bar as the child: were it turned, it would stand upright.
    const auto bar = toolkit::DecoratedBox::colored(kChild, toolkit::ConstrainedBox::sized(30, 6));
    const QImage image =
        renderBadge(catalogue::clover4Leaf(),
                    {.color = kShape, .size = 64, .rotation = std::numbers::pi / 4}, bar);
    // The middle is at 20 + 64 / 2 = 52. The bar is 30 × 6 around it, so a point 12 to the right
    // is on the bar and a point 12 below is 9 past its edge; a turned bar would swap the two.
    const QPointF centre(52, 52);
    EXPECT_EQ(image.pixel((centre + QPointF(12, 0)).toPoint()), kChild.argb());
    EXPECT_NE(image.pixel((centre + QPointF(0, 12)).toPoint()), kChild.argb());
    // The clover's leaves point along the diagonals; turned by an eighth they point along the
    // axes, and its sharp valleys move onto the diagonals.
    EXPECT_TRUE(testing::near(image.pixel((centre + QPointF(0, -29)).toPoint()), kShape.argb(), 8));
    EXPECT_EQ(image.pixel((centre + QPointF(20, 20)).toPoint()), testing::kPage.argb());

    // The same two points swap their colours without the rotation. This shows that the first image
    // came from the turn and not from a symmetry of the clover.
    const QImage still = renderBadge(catalogue::clover4Leaf(), {.color = kShape, .size = 64}, bar);
    EXPECT_EQ(still.pixel((centre + QPointF(0, -29)).toPoint()), testing::kPage.argb());
    EXPECT_TRUE(testing::near(still.pixel((centre + QPointF(20, 20)).toPoint()), kShape.argb(), 8));
}

TEST(ShapeBadgeTest, TheBorderStrokeLiesOutsideAcrossOrInsideTheOutline)
{
    // A pen draws centred on its path, so the alignment has to come from the size of the outline.
    // For a stroke 2 wide that lies outside, the path moves out by 1 on each side, from 48 to 50,
    // a factor of 1 + 2 / 48. Inside it shrinks to 46, and across the outline it keeps its size.
    const struct {
        double align;
        double scale;
    } cases[] = {{1.0, 1 + 2.0 / 48}, {0.0, 1.0}, {-1.0, 1 - 2.0 / 48}};
    for (const auto& c : cases) {
        toolkit::BorderSide side;
        side.color = kChild;
        side.width = 2;
        side.strokeAlign = c.align;
        const ShapePainter painter(shapePathOf(catalogue::circle()), kShape, 0.0, side);
        const DisplayList list = record(painter, {48, 48});
        const auto transforms = commandsOf<DisplayList::Transform>(list);
        // Stops the test here on a wrong count, because transforms[1] is read below.
        ASSERT_EQ(transforms.size(), 2u) << c.align;
        // The second transform grows the outline about the middle of the unit square.
        const QTransform& grow = transforms[1].matrix;
        EXPECT_NEAR(grow.m11(), c.scale, 1e-12) << c.align;
        EXPECT_NEAR(grow.m22(), c.scale, 1e-12) << c.align;
        EXPECT_NEAR(grow.map(QPointF(0.5, 0.5)).x(), 0.5, 1e-12) << c.align;
        const auto strokes = commandsOf<DisplayList::StrokePath>(list);
        ASSERT_EQ(strokes.size(), 1u);
        // Two logical pixels once the unit square is scaled to 48 and grown.
        EXPECT_NEAR(strokes[0].pen.widthF() * c.scale * 48, 2.0, 1e-9) << c.align;
        EXPECT_EQ(strokes[0].pen.color(), kChild.toQColor());
    }
}

// By the test above, the pen width is the border's width divided by the scaled side, which has no
// value for a box without a side. The list must stay empty even of transforms, also when just one
// of the two sides is zero.
TEST(ShapeBadgeTest, AnEmptyBoxPaintsNothing)
{
    toolkit::BorderSide side;
    side.width = 2;
    const ShapePainter painter(shapePathOf(catalogue::circle()), kShape, 0.0, side);
    EXPECT_TRUE(record(painter, {0, 0}).isEmpty());
    EXPECT_TRUE(record(painter, {0, 48}).isEmpty());
}

TEST(ShapeBadgeTest, CatalogueShapesShareOnePathAndOtherPolygonsNever)
{
    // Comparing shared pointers compares addresses, so these lines ask for the same object and not
    // for an equal outline.
    EXPECT_EQ(shapePathOf(catalogue::cookie9Sided()), shapePathOf(catalogue::cookie9Sided()));
    EXPECT_NE(shapePathOf(catalogue::cookie9Sided()), shapePathOf(catalogue::cookie12Sided()));

    // A polygon of its own may later be freed and another made at its address; it must not
    // find the freed one's outline.
    const std::vector<double> triangle = {0, 0, 1, 0, 0.5, 1};
    const auto first =
        std::make_unique<shapes::RoundedPolygon>(shapes::RoundedPolygon::fromVertices(triangle));
    // Both results are alive while they are compared, so two different paths cannot share an
    // address here.
    EXPECT_NE(shapePathOf(*first), shapePathOf(*first));
}

TEST(ShapeBadgeTest, APainterRepaintsOnlyForAnotherPathOrLook)
{
    const auto circle = shapePathOf(catalogue::circle());
    // Equal in content but at another address: the painter must count this as a change, which
    // tells that it compares the pointers and not the outlines.
    const auto equalCopy = std::make_shared<const QPainterPath>(*circle);
    const ShapePainter base(circle, kShape, 0.5);
    toolkit::BorderSide thick;
    thick.width = 3;
    const struct {
        const char* name;
        ShapePainter other;
        bool repaints;
    } cases[] = {
        {"the same", ShapePainter(circle, kShape, 0.5), false},
        {"an equal path of another object", ShapePainter(equalCopy, kShape, 0.5), true},
        {"another colour", ShapePainter(circle, kChild, 0.5), true},
        {"another rotation", ShapePainter(circle, kShape, 0.25), true},
        {"a border", ShapePainter(circle, kShape, 0.5, thick), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.other.shouldRepaint(base), c.repaints) << c.name;
}

} // namespace
} // namespace lumiq
