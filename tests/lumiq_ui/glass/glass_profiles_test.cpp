/*
 * Pins the numbers that describe glass shapes and rims: joint exponents, the corner, outline, goo
 * and rim blocks, and the pixels of a painted shine. The blocks are flat arrays with fixed
 * positions, so the tests check both the values and where they lie, in part against cornerJoint
 * called directly with half a side and a radius. Slots with nothing to describe are expected to
 * read zero.
 */
#include "lumiq_ui/glass/glass_profiles.h"
#include "lumiq_ui/glass/liquid_glass_rim.h"

#include "toolkit/painting/canvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lumiq {
namespace {

TEST(GlassProfiles, TheJointTableHoldsBelowItsFirstRowAndMeetsItsExtrapolationAtTheLast)
{
    struct Case {
        const char* name;
        double ratio;
        double n;
        double k;
    };
    const Case cases[] = {
        {"below the table", 1.2, 2.0, 1.13276676},
        {"first row", 2.0, 2.0, 1.13276676},
        {"between two rows", 2.05, (2.0 + 2.18349805) / 2, (1.13276676 + 1.20311921) / 2},
        {"a wide step", 3.25, (3.36298265 + 4.08649929) / 2, (1.98288283 + 2.23811846) / 2},
        {"last row", 5.0, 6.43023796, 2.98020421},
        {"beyond the table", 6.0, 6.43023796 + 1.559599389, 2.98020421 + 0.522807185},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JointExponent found = jointExponentFor(c.ratio);
        EXPECT_NEAR(found.n, c.n, 1e-9);
        // The table gives n and k, while the result holds n and 1 - 1 / k: for k = 1.13276676 that
        // is about 0.1172. One unit of ratio past 5 adds 1.5596 to n, giving 7.990.
        EXPECT_NEAR(found.v, 1 - 1 / c.k, 1e-9);
    }
    EXPECT_NEAR(jointExponentFor(5.0 + 1e-9).n, 6.43023796, 1e-7) << "no jump past the table";
}

TEST(GlassProfiles, ACornerJointContinuesTheEdgeIntoACircleThroughTheCornerMidpoint)
{
    // A radius of zero, or one as small as 0.001, counts as a sharp corner and gives the default
    // joint.
    EXPECT_EQ(cornerJoint(50, 0), CornerJoint{});
    EXPECT_EQ(cornerJoint(50, 0.001), CornerJoint{});

    for (const double r : {10.0, 20.0, 25.0}) {
        SCOPED_TRACE(r);
        const double a = 50;
        const CornerJoint joint = cornerJoint(a, r);
        // The midpoint of a plain rounded corner lies on the diagonal at a - r + r / sqrt 2; for a
        // = 50 and r = 10 that is 47.07 on both axes.
        const double q = a - r * (1 - 1 / std::numbers::sqrt2);
        const auto distance = [](QPointF p, QPointF c) {
            return std::hypot(p.x() - c.x(), p.y() - c.y());
        };
        EXPECT_GT(joint.radius, 0);
        EXPECT_NEAR(distance(joint.joint, joint.center), joint.radius, 1e-9);
        EXPECT_NEAR(distance(QPointF(q, q), joint.center), joint.radius, 1e-9);
        EXPECT_LT(joint.joint.x(), a);
        EXPECT_LT(joint.joint.y(), a + 1e-9);
    }
}

TEST(GlassProfiles, TheCornerBlockGivesEachCornerTwelveValuesAndZeroForASharpCorner)
{
    const CornerJointBlock block = cornerJointBlock({10, 0, 20, 0}, {100, 40});
    // A 100 by 40 pane has half sides of 50 and 20, so a corner of radius 10 gets one joint for
    // each. Each joint gives four values, and the two centres follow them.
    const CornerJoint x = cornerJoint(50, 10);
    const CornerJoint y = cornerJoint(20, 10);
    const double expected[] = {x.n,          x.joint.x(),  x.joint.y(),  x.radius,
                               y.n,          y.joint.x(),  y.joint.y(),  y.radius,
                               x.center.x(), x.center.y(), y.center.x(), y.center.y()};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(block[std::size_t(i)], expected[i]) << i;
    for (int i = 12; i < 24; ++i)
        EXPECT_EQ(block[std::size_t(i)], 0) << "top-right is sharp: " << i;
    EXPECT_EQ(block[24], cornerJoint(50, 20).n) << "bottom-right comes third";
}

TEST(GlassProfiles, AnOutlineProfileMeasuresEveryDirectionItSurrounds)
{
    QPainterPath rect;
    rect.addRect(0, 0, 40, 20);
    const EdgeProfile profile = edgeProfile(rect, {20, 10});
    for (std::size_t i = 0; i < profile.size(); ++i)
        EXPECT_GT(profile[i], 0) << i;
    EXPECT_NEAR(profile[0], 20, 1e-6) << "to the right";
    EXPECT_NEAR(profile[16], 10, 1e-6) << "downwards";
    EXPECT_NEAR(profile[32], 20, 1e-6) << "to the left";
    EXPECT_NEAR(profile[48], 10, 1e-6) << "upwards";
    // Entries go clockwise on screen, sixteen to a quarter turn, so entry 8 is at 45 degrees: its
    // ray meets the edge 10 across and 10 down, 14.14 away.
    EXPECT_NEAR(profile[8], 10 * std::numbers::sqrt2, 1e-6) << "through the corner";

    // A square to the right of the centre only covers the directions that point at it.
    QPainterPath aside;
    aside.addRect(30, -5, 10, 10);
    const EdgeProfile partial = edgeProfile(aside, {0, 0});
    EXPECT_GT(partial[0], 0);
    EXPECT_EQ(partial[16], 0);
    EXPECT_EQ(partial[32], 0);
    EXPECT_EQ(partial[48], 0);
}

TEST(GlassProfiles, AGooBlockCountsEveryBoxButDescribesSix)
{
    LiquidGlassGoo goo;
    for (int i = 0; i < 7; ++i)
        goo.boxes.push_back(QRectF(i * 50, 0, 40, 20));
    goo.joins = {1, 2, 3, 4, 5, 6};
    goo.morph = 0.25;
    const GooBlock block = gooBlock(goo);
    // A box takes four values, its centre and then its half sides: a 40 by 20 box at the origin
    // becomes 20, 10, 20, 10.
    EXPECT_EQ(block[0], 20);
    EXPECT_EQ(block[1], 10);
    EXPECT_EQ(block[2], 20);
    EXPECT_EQ(block[3], 10);
    // The sixth box starts at 5 * 50 = 250 and is 40 wide, so its centre is 270, at entry 5 * 4 =
    // 20. Entry 24 still counts all seven boxes, and the sixth join is left out, since six boxes
    // have five gaps.
    EXPECT_EQ(block[20], 270) << "the sixth box is the last described";
    EXPECT_EQ(block[24], 7);
    EXPECT_EQ((std::vector<double>(block.begin() + 25, block.begin() + 30)),
              (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(block[30], 0.25);
    EXPECT_EQ(block[31], 0);
    // The joint is that of a pill: half width 20, and a radius of half the height, 10. Joints
    // start at entry 32 and centres at 56, after six slots of four.
    const CornerJoint pill = cornerJoint(20, 10);
    EXPECT_EQ(block[32], pill.n);
    EXPECT_EQ(block[35], pill.radius);
    EXPECT_EQ(block[56], pill.center.x());

    LiquidGlassGoo two;
    two.boxes = {QRectF(0, 0, 40, 20), QRectF(44, 0, 40, 20)};
    two.joins = {3};
    const GooBlock pair = gooBlock(two);
    EXPECT_EQ(pair[25], 3);
    EXPECT_EQ(pair[26], 0) << "no third box, no blend";
    // Entry 8 is the third box's slot, and 40 is the third joint slot, 32 + 2 * 4.
    EXPECT_EQ(pair[8], 0) << "an empty slot is zeros";
    EXPECT_EQ(pair[40], 0);
}

TEST(GlassProfiles, TheRimBlockSweepsFromTheTopToTheSideAndScalesByTheShine)
{
    const LiquidGlassRim rim{0, 0, 0, 0.5};
    const RimLightBlock block = rimLightBlock(rim, {100, 40}, 12);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[7], std::numbers::pi / 2);
    for (int i = 1; i < 8; ++i)
        EXPECT_GE(block[std::size_t(i)], block[std::size_t(i - 1)]) << i;
    // Half the width less 1.53 radii is 50 - 18.36 = 31.64, against half the height, 20, which
    // gives about 1.007 radians.
    EXPECT_NEAR(block[1], std::atan2(50 - 1.53 * 12, 20), 1e-12);
    EXPECT_EQ(block[8], 0.5);
    EXPECT_DOUBLE_EQ(block[9], 0.68 * 0.5);
    EXPECT_EQ(block[15], 0);
    EXPECT_DOUBLE_EQ(block[16], 1.0 / 3) << "the first ring ends a third in";
    EXPECT_DOUBLE_EQ(block[24], 13.0 / 3 + 2.0 / 3);
    EXPECT_EQ(block[27], block[24]) << "the last ring's end fills the rest";
    EXPECT_EQ(block[28], 1.0);
    EXPECT_EQ(block[36], 0.035);
    EXPECT_EQ(block[37], 0);

    // A radius past half the shorter side is the pill's.
    EXPECT_EQ(rimLightBlock(rim, {100, 40}, 80), rimLightBlock(rim, {100, 40}, 20));
}

TEST(GlassRim, TheShineLightsTheTopAndBottomEdgesAndNotTheSides)
{
    toolkit::DisplayList list;
    toolkit::Canvas canvas(list);
    const LiquidGlassRim rim{0, 0, 0, 1};
    rim.paintShine(canvas, QRectF(0, 0, 120, 40), 20);
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    list.replay(painter);
    painter.end();

    const int top = qRed(image.pixel(60, 0));
    EXPECT_GT(top, 150) << "the top edge's middle";
    EXPECT_NEAR(qRed(image.pixel(60, 39)), top, 2) << "the bottom edge mirrors the top";
    EXPECT_LT(qRed(image.pixel(0, 20)), top / 4) << "the side's middle";
    EXPECT_LT(qRed(image.pixel(60, 20)), 5) << "the body";

    // A rect of zero width must record no commands at all.
    toolkit::DisplayList empty;
    toolkit::Canvas none(empty);
    rim.paintShine(none, QRectF(0, 0, 0, 40), 20);
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
} // namespace lumiq
