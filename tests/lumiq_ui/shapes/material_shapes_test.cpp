/*
 * Checks the ready-made outlines against numbers worked out by hand. The accessors hand out
 * references to shared shapes, and the tests read their cubics, features, centre and loose bounds
 * without changing them. The feature counts rest on corners and edges taking turns, so half of a
 * shape's features are corners.
 */
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/shapes/rounded_polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq::shapes {
namespace {

TEST(MaterialShapes, CircleIsTenArcsOfRadiusHalf)
{
    const RoundedPolygon& circle = material_shapes::circle();
    // Ten arcs give eleven cubics because the outline starts in the middle of an arc, which is
    // split in two there.
    EXPECT_EQ(circle.cubics().size(), 11u);
    EXPECT_EQ(circle.center(), (Point{0.5, 0.5}));
    EXPECT_NEAR(circle.cubics().front().startX(), 1.0, 1e-9);
    EXPECT_NEAR(circle.cubics().front().startY(), 0.5, 1e-9);
    EXPECT_EQ(circle.cubics().back().end(), circle.cubics().front().start());
    for (const Cubic& cubic : circle.cubics())
        EXPECT_NEAR((cubic.end() - Point{0.5, 0.5}).length(), 0.5, 1e-9);
}

TEST(MaterialShapes, MembersAreBuiltOnce)
{
    // Addresses are compared, not values: a shape rebuilt on each call would look equal but fail
    // here.
    EXPECT_EQ(&material_shapes::circle(), &material_shapes::circle());
    EXPECT_EQ(&material_shapes::cookie9Sided(), &material_shapes::cookie9Sided());
}

TEST(MaterialShapes, Cookie9PointsUpAndIsSymmetric)
{
    const RoundedPolygon& cookie = material_shapes::cookie9Sided();
    const Point start = cookie.cubics().front().start();
    EXPECT_NEAR(start.x, 0.5, 1e-9);
    EXPECT_LT(start.y, cookie.center().y);
    EXPECT_NEAR(cookie.center().x, 0.5, 1e-9);
    // Every cubic end has its mirror image about x = 0.5 among the ends.
    for (const Cubic& cubic : cookie.cubics()) {
        // An end at (0.2, 0.3) needs another at (0.8, 0.3); an end on the axis is its own mirror
        // image.
        const Point mirrored{1 - cubic.end().x, cubic.end().y};
        double nearest = 1e9;
        for (const Cubic& other : cookie.cubics())
            nearest = std::min(nearest, (other.end() - mirrored).length());
        EXPECT_LT(nearest, 1e-9);
    }
    // Four features for each of the nine sides: 9 × 4 = 36.
    EXPECT_EQ(cookie.features().size(), 36u);
}

TEST(MaterialShapes, CloverHasFourSharpValleys)
{
    const RoundedPolygon& clover = material_shapes::clover4Leaf();
    int corners = 0;
    int sharp = 0;
    for (const Feature& feature : clover.features()) {
        if (!feature.isCorner())
            continue;
        ++corners;
        // A rounded corner has three cubics; an unrounded one keeps a single cubic of zero length.
        // Twelve corners less four sharp ones leaves eight rounded.
        if (feature.cubics().size() == 1) {
            ++sharp;
            EXPECT_TRUE(feature.cubics().front().isDegenerate());
        }
    }
    EXPECT_EQ(corners, 12);
    EXPECT_EQ(sharp, 4);
}

TEST(MaterialShapes, FittedShapesSpanTheUnitSquare)
{
    struct Case {
        const char* name;
        const RoundedPolygon& shape;
    };
    const Case cases[] = {
        {"cookie6", material_shapes::cookie6Sided()},
        {"cookie9", material_shapes::cookie9Sided()},
        {"cookie12", material_shapes::cookie12Sided()},
        {"clover", material_shapes::clover4Leaf()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<double, 4> b = c.shape.looseBounds();
        const double width = b[2] - b[0];
        const double height = b[3] - b[1];
        EXPECT_NEAR(std::max(width, height), 1.0, 1e-9);
        // Equal margins on both sides: a width of 0.9 would run from 0.05 to 0.95, which again
        // adds up to 1.
        EXPECT_NEAR(b[0] + b[2], 1.0, 1e-9);
        EXPECT_NEAR(b[1] + b[3], 1.0, 1e-9);
    }
    EXPECT_EQ(material_shapes::cookie6Sided().features().size(), 24u);
    EXPECT_EQ(material_shapes::cookie12Sided().features().size(), 48u);
}

} // namespace
} // namespace lumiq::shapes
