/*
 * Checks the easing curves and the Interval that confines a curve to part of the time range. The
 * named Bézier curves share one table, which is run through the endpoint check and through a
 * comparison with points computed here from the curve's own control points. Overshooting,
 * symmetric and interval cases are then checked against known values.
 */
#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// The name labels failures, since the loops below run the same checks on each curve.
struct NamedCurve {
    const char* name;
    const CubicBezier& curve;
};

const NamedCurve kNamed[] = {
    {"easeIn", curves::easeIn()},
    {"easeOut", curves::easeOut()},
    {"easeInOut", curves::easeInOut()},
    {"easeInCubic", curves::easeInCubic()},
    {"easeOutCubic", curves::easeOutCubic()},
    {"easeInOutCubic", curves::easeInOutCubic()},
    {"easeOutBack", curves::easeOutBack()},
    {"standardDecelerate", curves::standardDecelerate()},
    {"standardAccelerate", curves::standardAccelerate()},
    {"emphasizedDecelerate", curves::emphasizedDecelerate()},
    {"fastOutSlowIn", curves::fastOutSlowIn()},
};

// One coordinate of a cubic Bézier whose ends are 0 and 1: the start point's term vanishes and the
// end point's weight is s³. With p1 = p2 = 0.5 and s = 0.5 it gives 0.1875 + 0.1875 + 0.125 = 0.5.
double bezier(double p1, double p2, double s)
{
    return 3 * p1 * (1 - s) * (1 - s) * s + 3 * p2 * (1 - s) * s * s + s * s * s;
}

TEST(Curves, NamedCurvesHaveTheirControlPoints)
{
    const CubicBezier& c = curves::emphasizedDecelerate();
    EXPECT_EQ(c.x1(), 0.05);
    EXPECT_EQ(c.y1(), 0.7);
    EXPECT_EQ(c.x2(), 0.1);
    EXPECT_EQ(c.y2(), 1.0);
    EXPECT_EQ(curves::easeOutBack().y2(), 1.275);
    EXPECT_EQ(curves::fastOutSlowIn().x1(), 0.4);
}

TEST(Curves, EveryCurveEndsExactlyOnZeroAndOne)
{
    for (const NamedCurve& named : kNamed) {
        SCOPED_TRACE(named.name);
        // The ends are compared exactly: an animation must come to rest on its target, not merely
        // near it.
        EXPECT_EQ(named.curve.transform(0.0), 0.0);
        EXPECT_EQ(named.curve.transform(1.0), 1.0);
    }
    EXPECT_EQ(curves::linear().transform(0.37), 0.37);
}

TEST(Curves, ElasticOutOvershootsThenRingsDownOntoOne)
{
    const Curve& elastic = curves::elasticOut();
    EXPECT_EQ(elastic.transform(0.0), 0.0);
    EXPECT_EQ(elastic.transform(1.0), 1.0);
    // The first crest is a quarter overshoot, the trough after it a sixth of that.
    EXPECT_NEAR(elastic.transform(0.15), 1.25, 0.01);
    EXPECT_NEAR(elastic.transform(0.35), 0.9375, 0.01);
    EXPECT_NEAR(elastic.transform(0.9), 1.0, 0.005);
}

TEST(Curves, BezierInteriorLiesOnTheParametricCurve)
{
    // A point (x(s), y(s)) of the Bézier, computed from its parameter, must be what the curve
    // answers for x(s).
    for (const NamedCurve& named : kNamed) {
        SCOPED_TRACE(named.name);
        const CubicBezier& c = named.curve;
        for (double s : {0.1, 0.25, 0.5, 0.8, 0.95}) {
            const double x = bezier(c.x1(), c.x2(), s);
            const double y = bezier(c.y1(), c.y2(), s);
            // transform is given x, not s, so it has to arrive at the same y without knowing the
            // parameter; hence a tolerance rather than equality.
            EXPECT_NEAR(c.transform(x), y, 1e-6) << "s=" << s;
        }
    }
}

TEST(Curves, KnownEaseValues)
{
    // ease-in-out is symmetric about (0.5, 0.5); ease-out-back overshoots 1.
    EXPECT_NEAR(curves::easeInOut().transform(0.5), 0.5, 1e-9);
    // Symmetry about the midpoint means that the values at t and 1 - t add up to 1.
    EXPECT_NEAR(curves::easeInOut().transform(0.2) + curves::easeInOut().transform(0.8), 1.0, 1e-9);
    EXPECT_GT(curves::easeOutBack().transform(0.7), 1.0);
}

TEST(Interval, AppliesItsCurveBetweenBeginAndEnd)
{
    // Time is rescaled to the interval before the curve is applied: 0.3 in 0.2 to 0.6 is 0.1 / 0.4
    // = 0.25, and 0.75 in 0.5 to 1.0 is 0.5, which easeIn then bends. Outside the interval the
    // result stays at 0 or 1.
    const Interval interval(0.2, 0.6, curves::linear());
    const Interval eased(0.5, 1.0, curves::easeIn());
    struct Case {
        const char* name;
        // A reference, so that the table can hold any kind of curve; the intervals must outlive
        // it.
        const Curve& curve;
        double t;
        double expected;
    };
    const Case cases[] = {
        {"before begin", interval, 0.1, 0.0},
        {"at begin", interval, 0.2, 0.0},
        {"inside", interval, 0.3, 0.25},
        {"at end", interval, 0.6, 1.0},
        {"after end", interval, 0.9, 1.0},
        {"eased inside", eased, 0.75, curves::easeIn().transform(0.5)},
        {"exact zero", eased, 0.0, 0.0},
        {"exact one", eased, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.transform(c.t), c.expected, 1e-12);
    }
}

} // namespace
} // namespace toolkit
