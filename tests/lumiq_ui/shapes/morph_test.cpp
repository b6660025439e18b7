/*
 * Tests the steps that lead to a morph, then the morph itself. Corners of two shapes are matched
 * by position and convexity, the matches become a cyclic mapping between outline progresses in [0,
 * 1), and measured outlines can be turned to start at another progress. The last tests run the
 * whole chain on ready-made shapes and compare the resulting cubics with the outlines they should
 * lie on.
 */
#include "lumiq_ui/shapes/feature_mapping.h"
#include "lumiq_ui/shapes/float_mapping.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/shapes/morph.h"
#include "lumiq_ui/shapes/polygon_measure.h"
#include "lumiq_ui/shapes/rounded_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace lumiq::shapes {
namespace {

// Distance from a point to an outline, sampled densely along its cubics.
double distanceToOutline(Point point, const std::vector<Cubic>& outline)
{
    // The samples lie on the outline, so the result can be larger than the true distance but not
    // smaller, apart from floating-point error. Callers' tolerances have to leave room for the
    // gaps between samples.
    double nearest = 1e9;
    for (const Cubic& cubic : outline) {
        for (int i = 0; i <= 400; ++i)
            nearest = std::min(nearest, (cubic.pointAt(i / 400.0) - point).length());
    }
    return nearest;
}

TEST(DoubleMapper, MapsLinearlyAndWraps)
{
    // Two pairs make two segments on a circle. From 0.1 to 0.6 the slope is 0.6 / 0.5 = 1.2, so
    // 0.35 maps to 0.3 + 0.25 × 1.2 = 0.6. The other runs from 0.6 through 1 to 0.1 with slope 0.4
    // / 0.5 = 0.8, so 0.85 maps to 0.9 + 0.2 = 1.1, which wraps to 0.1.
    const DoubleMapper mapper({{0.1, 0.3}, {0.6, 0.9}});
    struct Case {
        const char* name;
        double x;
        double mapped;
    };
    const Case cases[] = {
        {"on a pair", 0.1, 0.3},
        {"inside", 0.35, 0.6},
        {"wrapping segment", 0.85, 0.1},
        // 0 lies 0.4 / 0.5 of the way from 0.6 to 0.1, so 0.8 of the way from 0.9 to 0.3.
        {"wrapping past zero", 0.0, 0.22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(progressGap(mapper.map(c.x), c.mapped), 1e-12);
        EXPECT_LT(progressGap(mapper.inverseMap(c.mapped), c.x), 1e-12);
    }
}

TEST(DoubleMapper, RefusesBadProgressLists)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> pairs;
        const char* prefix;
    };
    // Values 1e-7 apart already count as a repeat. A list may step down once, where it passes 1;
    // 0.5 to 0.2 and 0.8 to 0.1 are two such steps. The upper bound 1.0 is itself out of range,
    // since it is the same place as 0.
    const Case cases[] = {
        {"empty", {}, "List is empty."},
        {"repeats", {{0.2, 0.1}, {0.2000001, 0.5}}, "FloatMapping - Progress repeats a value: "},
        {"wraps twice",
         {{0.5, 0.1}, {0.2, 0.2}, {0.8, 0.3}, {0.1, 0.4}},
         "FloatMapping - Progress wraps more than once: "},
        {"out of range", {{0.5, 0.1}, {1.0, 0.5}}, "FloatMapping - Progress outside of range: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const DoubleMapper mapper(c.pairs);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that leaves the rest of the message free.
            EXPECT_EQ(std::string(error.what()).rfind(c.prefix, 0), 0u) << error.what();
        }
    }
}

TEST(LengthMeasurer, WalksTheChords)
{
    const Cubic line = Cubic::line(0, 0, 3, 0);
    EXPECT_NEAR(LengthMeasurer::lengthOf(line), 3, 1e-12);
    EXPECT_EQ(LengthMeasurer::parameterAt(line, 0), 0);
    EXPECT_NEAR(LengthMeasurer::parameterAt(line, 1.5), 0.5, 1e-12);
    // A length beyond the cubic's own 3 is held at its end, parameter 1.
    EXPECT_EQ(LengthMeasurer::parameterAt(line, 3.5), 1);
}

TEST(MeasuredPolygon, TinyRotationKeepsThePolygon)
{
    const MeasuredPolygon measured = MeasuredPolygon::measure(material_shapes::circle());
    // A shift this small would cut off a sliver of a cubic, so the polygon has to come back with
    // the same cubics.
    const MeasuredPolygon rotated = measured.rotatedTo(0.000005);
    ASSERT_EQ(rotated.size(), measured.size());
    EXPECT_EQ(rotated[0].cubic(), measured[0].cubic());
    EXPECT_THROW((void)measured.rotatedTo(1.5), std::invalid_argument);

    const MeasuredPolygon half = measured.rotatedTo(0.5);
    // Exact comparisons on purpose: the turned outline must cover 0 to 1 with no gap or overlap
    // between neighbours, not even one from rounding.
    EXPECT_EQ(half[0].startOutlineProgress(), 0.0);
    EXPECT_EQ(half[half.size() - 1].endOutlineProgress(), 1.0);
    for (std::size_t i = 1; i < half.size(); ++i)
        EXPECT_EQ(half[i].startOutlineProgress(), half[i - 1].endOutlineProgress());
}

// Corners at given progress and position, for matching.
struct Corners {
    std::vector<Feature> features;
    // Points into features, so a copy of this struct would refer to the source's elements. The
    // table below builds each one in place.
    std::vector<ProgressableFeature> progressable;

    Corners(std::initializer_list<std::tuple<double, Point, bool>> corners)
    {
        features.reserve(corners.size());
        for (const auto& [progress, at, convex] : corners)
            features.push_back(Feature::corner({Cubic::line(at.x, at.y, at.x, at.y)}, convex));
        // Addresses are taken in a second pass, once the vector has stopped growing and can no
        // longer move its elements.
        std::size_t i = 0;
        for (const auto& [progress, at, convex] : corners)
            progressable.push_back({progress, &features[i++]});
    }
};

TEST(MatchCorners, PairsNearestCornersWithoutCrossing)
{
    struct Case {
        const char* name;
        Corners start;
        Corners end;
        std::vector<std::pair<double, double>> expected;
    };
    // Without a match the mapping is the identity. A single match 0.2 to 0.7 gets a second pair
    // half a turn on, 0.7 to 0.2, which keeps the slope at 1. In the last case the two pairs at
    // distance 0 win; the middle corner would then have to land between 0.2 and 0.5, but its
    // partner is at 0.9, so it is left out and 0.4 maps to the middle, 0.35.
    const Case cases[] = {
        {"no corner of matching convexity",
         Corners{{0.2, {0, 0}, true}},
         Corners{{0.7, {0, 0}, false}},
         {{0.0, 0.0}, {0.5, 0.5}, {0.25, 0.25}}},
        {"one candidate pairs the opposite points too",
         Corners{{0.2, {0, 0}, true}},
         Corners{{0.7, {0, 0}, true}},
         {{0.2, 0.7}, {0.7, 0.2}, {0.45, 0.95}}},
        {"nearest pairs",
         Corners{{0.1, {0, 0}, true}, {0.6, {10, 0}, true}},
         Corners{{0.3, {0, 0}, true}, {0.9, {10, 0}, true}},
         {{0.1, 0.3}, {0.6, 0.9}, {0.35, 0.6}}},
        {"a crossing pairing is skipped",
         Corners{{0.1, {0, 0}, true}, {0.4, {10, 0}, true}, {0.7, {20, 0}, true}},
         Corners{{0.2, {0, 0}, true}, {0.5, {20, 0}, true}, {0.9, {10, 1}, true}},
         {{0.1, 0.2}, {0.7, 0.5}, {0.4, 0.35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DoubleMapper mapper = matchCorners(c.start.progressable, c.end.progressable);
        for (const auto& [from, to] : c.expected)
            EXPECT_NEAR(mapper.map(from), to, 1e-12) << from;
    }
}

TEST(Morph, EndsAreTheTwoShapesAndTheOutlineCloses)
{
    const RoundedPolygon& circle = material_shapes::circle();
    const RoundedPolygon& cookie = material_shapes::cookie9Sided();
    const Morph morph(circle, cookie);
    for (double t : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(t);
        const std::vector<Cubic> cubics = morph.cubicsAt(t);
        ASSERT_FALSE(cubics.empty());
        EXPECT_EQ(cubics.back().end(), cubics.front().start());
    }
    for (const Cubic& cubic : morph.cubicsAt(0)) {
        // Ends must lie on the circle; middles get a wider tolerance because a cubic only
        // approximates an arc.
        EXPECT_NEAR((cubic.end() - Point{0.5, 0.5}).length(), 0.5, 1e-6);
        EXPECT_NEAR((cubic.pointAt(0.5) - Point{0.5, 0.5}).length(), 0.5, 1e-3);
    }
    // Measured against the outline as a whole, because the morph may cut it into other cubics than
    // the cookie's own.
    for (const Cubic& cubic : morph.cubicsAt(1)) {
        EXPECT_LT(distanceToOutline(cubic.end(), cookie.cubics()), 2e-3);
        EXPECT_LT(distanceToOutline(cubic.pointAt(0.5), cookie.cubics()), 2e-3);
    }
}

TEST(Morph, MorphToItselfStaysOnTheShape)
{
    const RoundedPolygon& cookie = material_shapes::cookie12Sided();
    const Morph morph(cookie, cookie);
    for (double t : {0.0, 0.4, 1.0}) {
        for (const Cubic& cubic : morph.cubicsAt(t))
            EXPECT_LT(distanceToOutline(cubic.end(), cookie.cubics()), 1e-6) << t;
    }
    // Both ends of this morph are the same shape, so t must not matter. The eight coordinates are
    // the x and y of a cubic's four points.
    const std::vector<Cubic> a = morph.cubicsAt(0.0);
    const std::vector<Cubic> b = morph.cubicsAt(0.7);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_NEAR(a[i].coords()[k], b[i].coords()[k], 1e-9);
    }
}

} // namespace
} // namespace lumiq::shapes
