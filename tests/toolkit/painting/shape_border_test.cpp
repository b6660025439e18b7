/*
 * Checks the geometry of the shape borders on a 100 x 40 rectangle: the outer path, the rectangle
 * held inside it, and the line on which the side is stroked. Paths are probed with points that
 * must fall inside or outside, and painting is checked by reading the commands recorded in a
 * display list, so no pixels are drawn.
 */
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/stadium_border.h"

#include <gtest/gtest.h>

#include <vector>

namespace toolkit {
namespace {

const QRectF kRect(0, 0, 100, 40);

TEST(ShapeBorder, OuterPathsCutTheCornersByTheirRadius)
{
    struct Case {
        const char* name;
        std::shared_ptr<const ShapeBorder> shape;
        QPointF inside;
        QPointF outside;
    };
    // With radius 10, (1, 1) is 12.7 from the corner's centre at (10, 10) and so outside. The
    // stadium's radius is half the height, 20: (4, 4) is 22.6 from (20, 20), and (20, 5) is 15.
    // The radius of 1000 has to be cut down to what the height allows.
    const Case cases[] = {
        {"rounded rectangle",
         std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(10)),
         {3, 10},
         {1, 1}},
        {"stadium", std::make_shared<StadiumBorder>(), {20, 5}, {4, 4}},
        {"superellipse capsule",
         std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(1000)),
         {50, 2},
         {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath path = c.shape->outerPath(kRect);
        EXPECT_TRUE(path.contains(c.inside));
        EXPECT_FALSE(path.contains(c.outside));
        EXPECT_TRUE(path.contains(QPointF(50, 20)));
        // The corners are cut but the sides still reach the full rectangle.
        EXPECT_EQ(path.boundingRect(), kRect);
    }
}

// The held rectangle lies inside the outline and reaches it at the corners of the largest radii:
// grown by a little it leaves the outline there.
TEST(ShapeBorder, RoundedShapesHoldARectangleThatTouchesTheirCorners)
{
    const std::vector<Qt::Corner> all{Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomRightCorner,
                                      Qt::BottomLeftCorner};
    struct Case {
        const char* name;
        std::shared_ptr<const ShapeBorder> shape;
        QRectF rect;
        // The corners at which the held rectangle must meet the outline. With radii 4, 18, 9 and 0
        // that is the corner of 18 alone, as the others leave room to spare.
        std::vector<Qt::Corner> touching;
    };
    const Case cases[] = {
        {"circular corners", std::make_shared<RoundedRectangleBorder>(BorderRadius::circular(10)),
         kRect, all},
        {"superellipse corners",
         std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(10)), kRect, all},
        {"superellipse corners of different radii",
         std::make_shared<RoundedSuperellipseBorder>(BorderRadius{4, 18, 9, 0}),
         kRect,
         {Qt::TopRightCorner}},
        {"superellipse corners reaching past half an edge",
         std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(18)), kRect, all},
        {"a superellipse capsule",
         std::make_shared<RoundedSuperellipseBorder>(BorderRadius::circular(1000)),
         QRectF(3.5, 2.25, 200, 48), all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath path = c.shape->outerPath(c.rect);
        const QRectF held = c.shape->heldRect(c.rect);
        // An empty rectangle would make the checks below say nothing, so the test stops here.
        ASSERT_FALSE(held.isEmpty());
        // The rectangle is drawn in by a thousandth, because a corner lying right on the curve
        // could count as outside through rounding.
        constexpr double kTouch = 1e-3;
        EXPECT_TRUE(path.contains(held.adjusted(kTouch, kTouch, -kTouch, -kTouch)));
        // Growing by 0.05 must push the touching corners out. Together with the check above, this
        // fails a held rectangle that is too large as well as one that is needlessly small.
        constexpr double kPast = 0.05;
        const QRectF grown = held.adjusted(-kPast, -kPast, kPast, kPast);
        for (const Qt::Corner corner : c.touching) {
            const QPointF point = corner == Qt::TopLeftCorner       ? grown.topLeft()
                                  : corner == Qt::TopRightCorner    ? grown.topRight()
                                  : corner == Qt::BottomRightCorner ? grown.bottomRight()
                                                                    : grown.bottomLeft();
            EXPECT_FALSE(path.contains(point)) << point.x() << ", " << point.y();
        }
    }
}

TEST(ShapeBorder, StrokeAlignmentPlacesTheSideAroundTheEdge)
{
    struct Case {
        const char* name;
        double align;
        QRectF strokeBounds;
    };
    // The stroke is centred on its path, so a side of width 2 is moved by half of that. Inside,
    // the path runs 1 unit in and the stroke covers 0 to 2 from the edge; outside, it covers the
    // same band beyond the edge.
    const Case cases[] = {
        {"inside", BorderSide::kStrokeAlignInside, kRect.adjusted(1, 1, -1, -1)},
        {"centre", BorderSide::kStrokeAlignCenter, kRect},
        {"outside", BorderSide::kStrokeAlignOutside, kRect.adjusted(-1, -1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundedRectangleBorder shape(
            BorderRadius::circular(8),
            BorderSide{Color(0xFF000000), 2.0, BorderStyle::Solid, c.align});
        DisplayList list;
        Canvas canvas(list);
        shape.paint(canvas, kRect);
        // Stops the test before the first command is read from a list that might be empty.
        ASSERT_EQ(list.commands().size(), 1u);
        const auto& stroke = std::get<DisplayList::StrokePath>(list.commands()[0]);
        EXPECT_EQ(stroke.path.boundingRect(), c.strokeBounds);
        EXPECT_DOUBLE_EQ(stroke.pen.widthF(), 2.0);
    }
}

TEST(ShapeBorder, NoneSidePaintsNothingAndInnerPathEqualsOuter)
{
    // Built without a side, so there is nothing to stroke and no width to set the inner path apart
    // from the outer one.
    const StadiumBorder shape;
    DisplayList list;
    Canvas canvas(list);
    shape.paint(canvas, kRect);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(shape.innerPath(kRect), shape.outerPath(kRect));
}

} // namespace
} // namespace toolkit
