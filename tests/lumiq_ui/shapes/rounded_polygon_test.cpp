/*
 * Tests the cubic primitive and the polygon built from it: vertices and corner roundings go in,
 * and features, a closed list of cubics, a centre and a painter path come out. Features alternate,
 * so the corner of vertex i is feature 2i and the edge after it is 2i + 1. Zero-length pieces stay
 * in the feature list but are left out of the cubics, which is why the two counts are checked
 * apart.
 */
#include "lumiq_ui/shapes/rounded_polygon.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace lumiq::shapes {
namespace {

// x and y in turn, for the vertices (0, 0), (1, 0), (1, 1) and (0, 1) in outline order.
const std::vector<double> kUnitSquare = {0, 0, 1, 0, 1, 1, 0, 1};

void expectPointNear(Point actual, Point expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(Cubic, LineArcSplitAndReverse)
{
    const Cubic line = Cubic::line(0, 0, 3, 6);
    // The controls of a line sit at its thirds, so equal steps of the parameter are equal steps
    // along it.
    expectPointNear(line.control1(), {1, 2});
    expectPointNear(line.control2(), {2, 4});
    expectPointNear(line.pointAt(0.5), {1.5, 3});

    // Two points 2° apart seen from the centre: a straight line.
    const double a = 2 * std::numbers::pi / 180;
    EXPECT_EQ(Cubic::arc(0, 0, 1, 0, std::cos(a), std::sin(a)),
              Cubic::line(1, 0, std::cos(a), std::sin(a)));
    // A quarter arc stays within the known cubic approximation error of the circle.
    const Cubic quarter = Cubic::arc(0, 0, 1, 0, 0, 1);
    for (double t : {0.25, 0.5, 0.75})
        EXPECT_NEAR(quarter.pointAt(t).length(), 1.0, 3e-4) << t;
    // The handle length for a quarter circle, about 0.5523 of the radius. The arc starts at (1, 0)
    // heading straight along y, so the whole handle shows in y.
    EXPECT_NEAR(quarter.control1().y, 4.0 / 3.0 * (std::sqrt(2.0) - 1), 1e-12);

    // The parts run over 0 to 0.3 and 0.3 to 1 of the original. Their middles are therefore at
    // 0.15 and at 0.3 + 0.7 / 2 = 0.65.
    const auto [first, second] = quarter.splitAt(0.3);
    expectPointNear(first.end(), quarter.pointAt(0.3));
    expectPointNear(second.start(), quarter.pointAt(0.3));
    expectPointNear(first.pointAt(0.5), quarter.pointAt(0.15));
    expectPointNear(second.pointAt(0.5), quarter.pointAt(0.65));
    EXPECT_EQ(quarter.reversed().start(), quarter.end());
    EXPECT_EQ(quarter.reversed().control1(), quarter.control2());
}

TEST(RoundedPolygon, SquareWithSmoothedCornersMeetsAtTheSideMiddles)
{
    // At a right angle the radius 0.28 cuts 0.28 into each side. Full smoothing asks for twice
    // that, 0.56, but two corners share a side of length 1, so each gets 0.5.
    const RoundedPolygon square = RoundedPolygon::fromVertices(kUnitSquare, {0.28, 1.0});
    // Four corners of three cubics, the first arc split in two; the edges vanish.
    EXPECT_EQ(square.cubics().size(), 13u);
    ASSERT_EQ(square.features().size(), 8u);
    // Corner 0 at (0, 0) comes in from the middle of the left side and leaves at (0.5, 0). Each
    // corner ends where the next begins, and the modulo joins the last to the first.
    const Point middles[] = {{0, 0.5}, {0.5, 0}, {1, 0.5}, {0.5, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        const Feature& feature = square.features()[2 * corner];
        ASSERT_TRUE(feature.isCorner());
        ASSERT_EQ(feature.cubics().size(), 3u);
        // Smoothing 0.44 / 0.56 of the arc's cut 0.28 reaches exactly 0.5 into each side.
        expectPointNear(feature.cubics().front().start(), middles[corner]);
        expectPointNear(feature.cubics().back().end(), middles[(corner + 1) % 4]);
        // The edge has no length left but keeps its place, so the feature indices still hold.
        EXPECT_TRUE(square.features()[2 * corner + 1].cubics().front().isDegenerate());
    }
    expectPointNear(square.center(), {0.5, 0.5});
}

TEST(RoundedPolygon, SharpCornersLeaveOnlyTheEdges)
{
    const RoundedPolygon square = RoundedPolygon::fromVertices(kUnitSquare);
    // The corners add nothing here: their single zero-length cubics show up only in the features
    // below.
    ASSERT_EQ(square.cubics().size(), 4u);
    EXPECT_EQ(square.cubics()[0], Cubic::line(0, 0, 1, 0));
    EXPECT_EQ(square.cubics()[3].end(), square.cubics()[0].start());
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(square.features()[2 * corner].cubics().size(), 1u);
}

TEST(RoundedPolygon, ShortSideShrinksBothArcs)
{
    // Sides of length 0.2 cannot hold two arcs of cut 0.28: each corner may cut 0.28 × 0.2 /
    // 0.56 = 0.1 into them, and without smoothing into the long sides the same.
    const RoundedPolygon strip =
        RoundedPolygon::fromVertices(std::vector<double>{0, 0, 1, 0, 1, 0.2, 0, 0.2}, {0.28, 0});
    const Feature& corner = strip.features()[2]; // vertex (1, 0)
    // The corner cuts 0.1 back along the long side, to x = 0.9, and 0.1 forward along the short
    // one, to y = 0.1.
    expectPointNear(corner.cubics().front().start(), {0.9, 0});
    expectPointNear(corner.cubics().back().end(), {1, 0.1});
}

TEST(RoundedPolygon, RepeatedVertexStaysSharp)
{
    const RoundedPolygon polygon =
        RoundedPolygon::fromVertices(std::vector<double>{0, 0, 1, 0, 1, 0, 1, 1, 0, 1}, {0.2, 0});
    // Vertices 1 and 2 are both (1, 0). The side between them has no length to cut into, so
    // neither can be rounded, while vertex 0 still is.
    EXPECT_EQ(polygon.features()[2].cubics().size(), 1u);
    EXPECT_EQ(polygon.features()[4].cubics().size(), 1u);
    EXPECT_EQ(polygon.features()[0].cubics().size(), 3u);
}

TEST(RoundedPolygon, RoundedFirstCornerStartsMidArcAndCloses)
{
    const RoundedPolygon square = RoundedPolygon::fromVertices(kUnitSquare, {0.3, 0});
    // The middle one of a rounded corner's three cubics is the arc.
    const Cubic arc = square.features()[0].cubics()[1];
    expectPointNear(square.cubics().front().start(), arc.pointAt(0.5));
    EXPECT_EQ(square.cubics().back().end(), square.cubics().front().start());
    // Joints are compared exactly, since a tiny difference would be a break in the outline.
    for (std::size_t i = 1; i < square.cubics().size(); ++i)
        EXPECT_EQ(square.cubics()[i].start(), square.cubics()[i - 1].end()) << i;
}

TEST(RoundedPolygon, InvalidInputIsRefusedWithItsMessage)
{
    struct Case {
        const char* name;
        std::vector<double> vertices;
        std::optional<std::vector<CornerRounding>> rounding;
        const char* message;
    };
    // Five numbers are too few and also odd; the expected message shows that the count is checked
    // first. Seven pass that check and fail on being odd. Six numbers are three vertices, which
    // two roundings do not fit.
    const Case cases[] = {
        {"five numbers", {0, 0, 1, 0, 1}, std::nullopt, "Polygons must have at least 3 vertices."},
        {"seven numbers",
         {0, 0, 1, 0, 1, 1, 0},
         std::nullopt,
         "The vertices array should have even size."},
        {"rounding list too short",
         {0, 0, 1, 0, 1, 1},
         std::vector<CornerRounding>(2),
         "perVertexRounding list should be either null or the same size as the number of "
         "vertices (vertices.size / 2)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)RoundedPolygon::fromVertices(c.vertices, {}, c.rounding);
            // Reached only if nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    try {
        (void)RoundedPolygon::fromFeatures({Feature::edge({Cubic::line(0, 0, 1, 1)})});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Polygons must have at least 2 features.");
    }
}

TEST(RoundedPolygon, BoundsFitAndMapping)
{
    // With all coordinates below zero, a maximum that started from 0 would show up as a wrong
    // right or bottom bound.
    const RoundedPolygon negative =
        RoundedPolygon::fromVertices(std::vector<double>{-5, -5, -2, -5, -2, -3});
    const std::array<double, 4> bounds = negative.looseBounds();
    EXPECT_EQ(bounds, (std::array<double, 4>{-5, -5, -2, -3}));

    const RoundedPolygon wide =
        RoundedPolygon::fromVertices(std::vector<double>{2, 2, 6, 2, 6, 4, 2, 4});
    // The 4 × 2 box is scaled by 1/4 to 1 × 0.5 and centred, which leaves 0.25 above and below.
    const std::array<double, 4> fitted = wide.fitToUnitSquare().looseBounds();
    EXPECT_NEAR(fitted[0], 0, 1e-12);
    EXPECT_NEAR(fitted[1], 0.25, 1e-12);
    EXPECT_NEAR(fitted[2], 1, 1e-12);
    EXPECT_NEAR(fitted[3], 0.75, 1e-12);

    // The centre goes through the mapping as well: (4, 3) becomes (5, −3).
    const RoundedPolygon moved = wide.mapped([](Point p) { return Point{p.x + 1, -p.y}; });
    expectPointNear(moved.center(), {5, -3});
    EXPECT_EQ(moved.cubics().size(), wide.cubics().size());

    // A NaN coordinate asks for the centre to be worked out from the outline, here x = 4. A given
    // one is kept even where it lies outside the shape, as y = 7 does.
    const RoundedPolygon averaged =
        RoundedPolygon::fromFeatures(wide.features(), std::numeric_limits<double>::quiet_NaN(), 7);
    EXPECT_NEAR(averaged.center().x, 4, 1e-12);
    EXPECT_EQ(averaged.center().y, 7);
}

TEST(RoundedPolygon, PathFollowsTheCubics)
{
    const RoundedPolygon square = RoundedPolygon::fromVertices(kUnitSquare, {0.3, 0});
    const QPainterPath path = square.toPath();
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    // A move, three elements per cubic and the closing line back to the start.
    EXPECT_GE(path.elementCount(), 1 + 3 * int(square.cubics().size()));
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
    EXPECT_NEAR(path.elementAt(0).x, square.cubics()[0].startX(), 1e-12);
    const QRectF box = path.boundingRect();
    // Rounding takes away only the corners, so the path still reaches both sides of the unit
    // square.
    EXPECT_NEAR(box.left(), 0, 1e-9);
    EXPECT_NEAR(box.right(), 1, 1e-9);
}

} // namespace
} // namespace lumiq::shapes
