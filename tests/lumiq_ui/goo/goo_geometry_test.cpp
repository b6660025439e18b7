#include "lumiq_ui/goo/goo_field.h"
#include "lumiq_ui/goo/goo_morph.h"
#include "lumiq_ui/goo/goo_outline.h"
#include "lumiq_ui/goo/goo_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumiq {
namespace {

TEST(GooField, MeasuresRoundedBoxesAndBlendsThem)
{
    const QRectF box(0, 0, 100, 40);
    EXPECT_DOUBLE_EQ(roundedBoxDistance({50, 20}, box, 8), -20);
    EXPECT_DOUBLE_EQ(roundedBoxDistance({110, 20}, box, 8), 10);
    // The radius is limited to half the shorter side, so a huge one makes the pill.
    EXPECT_DOUBLE_EQ(roundedBoxDistance({0, 0}, box, 1000), pillDistance({0, 0}, box));
    EXPECT_NEAR(pillDistance({0, 0}, box), 20 * std::sqrt(2.0) - 20, 1e-12);
    // Far apart the union is the nearer shape; equal distances sink by a quarter of the blend.
    EXPECT_DOUBLE_EQ(smoothMin(-5, 20, 8), -5);
    EXPECT_DOUBLE_EQ(smoothMin(2.5, 2.5, 8), 0.5);
}

TEST(GooRows, OrdersPanesIntoRowsAndReachesOnlyAlongARow)
{
    // Two rows given out of order, a pane of the first row a little lower than its neighbour,
    // and panes no outline can be traced around.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<GooEntry> ordered = orderGooEntries({
        {0, {60, 50, 40, 40}},
        {0, {50, 4, 40, 40}},
        {1, {0, 0, 40, 40}},
        {0, {0, 50, 40, 40}},
        {0, {200, 0, 0, 40}},
        {0, {nan, 0, 40, 40}},
        {0, {0, 0, std::numeric_limits<double>::infinity(), 40}},
    });
    const std::vector<QPointF> origins = {{0, 0}, {50, 4}, {0, 50}, {60, 50}};
    ASSERT_EQ(ordered.size(), origins.size());
    for (std::size_t i = 0; i < origins.size(); ++i)
        EXPECT_EQ(ordered[i].rect.topLeft(), origins[i]) << i;
    // The lifted pane reaches twice as far for its neighbour; none reaches across rows.
    EXPECT_EQ(gooReaches(ordered), (std::vector<double>{16, 0, 8}));
}

TEST(GooRows, NeverJoinsPanesStackedVertically)
{
    // Centres 20 apart: half the smaller height, however close the panes are.
    const auto ordered = orderGooEntries({{1, {0, 0, 40, 40}}, {1, {0, 20, 40, 40}}});
    EXPECT_EQ(gooReaches(ordered), (std::vector<double>{0}));
}

bool joins(double gap, double reach)
{
    const QRectF left(0, 0, 40, 40);
    const QRectF right(40 + gap, 0, 40, 40);
    const QPainterPath outline = gooOutlinePath({left, right}, {reach});
    return outline.contains(QPointF(40 + gap / 2, 20));
}

TEST(GooOutline, JoinsNeighboursWhileTheGapIsBelowHalfTheReach)
{
    const struct {
        const char* name;
        double gap;
        double reach;
        bool joined;
    } cases[] = {
        {"3 px at rest", 3, 8, true},  {"5 px at rest", 5, 8, false},
        {"8 px at rest", 8, 8, false}, {"7 px lifted", 7, 16, true},
        {"9 px lifted", 9, 16, false}, {"3 px across rows", 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joins(c.gap, c.reach), c.joined);
    }
    // From a gap of the reach on no neck is traced; closer, pills that do not meet still bulge
    // towards each other.
    const QRectF left(0, 0, 40, 40);
    EXPECT_FALSE(gooNeck(left, {48, 0, 40, 40}, 8));
    EXPECT_TRUE(gooNeck(left, {45, 0, 40, 40}, 8));
    EXPECT_FALSE(gooNeck(left, {43, 0, 40, 40}, 0));
    EXPECT_TRUE(gooNeck(left, {49, 0, 40, 40}, 16));
}

TEST(GooOutline, IsOnePillForOnePaneAndANeckHugsTheAxis)
{
    const QPainterPath single = gooOutlinePath({{0, 0, 80, 40}}, {});
    EXPECT_TRUE(single.contains(QPointF(40, 20)));
    EXPECT_FALSE(single.contains(QPointF(1, 1)));
    EXPECT_EQ(single.boundingRect(), QRectF(0, 0, 80, 40));

    // The neck of a 3 px gap is thin: its middle holds the axis but not the panes' top edge.
    const auto neck = gooNeck({0, 0, 40, 40}, {43, 0, 40, 40}, 8);
    ASSERT_TRUE(neck);
    const QRectF bounds = neck->boundingRect();
    EXPECT_GT(bounds.left(), 20);
    EXPECT_LT(bounds.right(), 63);
    EXPECT_GT(bounds.top(), 0);
    EXPECT_LT(bounds.bottom(), 40);
    EXPECT_TRUE(neck->contains(QPointF(41.5, 20)));
}

TEST(GooMorph, MeasuresTheGapOfTheInnerCornersBeyondTheNeck)
{
    const QRectF body(0, 0, 200, 100);
    EXPECT_DOUBLE_EQ(gooGap(body, {50, 40, 20, 20}, 0, 10), 30);
    EXPECT_DOUBLE_EQ(gooGap(body, {50, 40, 20, 20}, 0, 40), 0);
    EXPECT_LT(gooGap(body, {190, 40, 20, 20}, 0, 0), 0);
}

TEST(GooMorph, GivesTheOuterShapeAloneWhenOneLiesDeepInsideTheOther)
{
    const QRectF box(0, 0, 200, 120);
    const QRectF deepPill(80, 40, 40, 20);
    const QPainterPath alone = gooMorphPath(box, deepPill, GooDetail::Fine, 24, 10);
    EXPECT_EQ(alone.boundingRect(), box);
    EXPECT_EQ(alone.elementCount(),
              gooMorphPath(box, {90, 50, 20, 10}, GooDetail::Fine, 24, 10).elementCount());

    // A box deep inside a large pill gives the pill.
    EXPECT_EQ(
        gooMorphPath({90, 45, 20, 10}, {0, 0, 300, 100}, GooDetail::Fine, 4, 10).boundingRect(),
        QRectF(0, 0, 300, 100));
}

TEST(GooMorph, BridgesAPillNearTheBoxEdgeWithANeck)
{
    // A pill hanging below the box's bottom edge: the union fills the crease where they meet.
    const QRectF box(0, 0, 200, 100);
    const QRectF pill(80, 96, 40, 24);
    for (const GooDetail detail : {GooDetail::Fine, GooDetail::Coarse}) {
        SCOPED_TRACE(detail == GooDetail::Fine ? "fine" : "coarse");
        const QPainterPath outline = gooMorphPath(box, pill, detail, 16, 12);
        const QPainterPath plain = [&] {
            QPainterPath both;
            both.addRect(box);
            both.addEllipse(pill);
            return both;
        }();
        // Just beside the pill, under the box: outside both shapes but inside their blend.
        const QPointF crease(77, 101);
        EXPECT_FALSE(plain.contains(crease));
        EXPECT_TRUE(outline.contains(crease));
        // Far along the bottom edge nothing is added.
        EXPECT_FALSE(outline.contains(QPointF(20, 103)));
    }
    const GooTraceResolution fine = gooTraceResolution(GooDetail::Fine);
    const GooTraceResolution coarse = gooTraceResolution(GooDetail::Coarse);
    EXPECT_EQ(coarse.samples * 2, fine.samples);
    EXPECT_GT(coarse.tolerance, fine.tolerance);
}

TEST(GooMorph, BridgesNothingWithoutANeckOrAPill)
{
    EXPECT_FALSE(gooBridge({0, 0, 200, 100}, {80, 96, 40, 24}, 128, 16, 0, 0.05));
    EXPECT_FALSE(gooBridge({0, 0, 200, 100}, {80, 96, 0, 24}, 128, 16, 12, 0.05));
    // Far from the box no ray ends near it.
    EXPECT_FALSE(gooBridge({0, 0, 200, 100}, {80, 400, 40, 24}, 128, 16, 12, 0.05));
}

} // namespace
} // namespace lumiq
