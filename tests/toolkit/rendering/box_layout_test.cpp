/*
 * Lays out small trees of render boxes by hand and checks sizes, positions, baselines, intrinsic
 * sizes, relayout and hit testing. Each test links the boxes, lays out the root with chosen
 * constraints and then reads the results, mostly through rectIn(), which maps a box's rectangle
 * into an ancestor's coordinates. The boxes live on the stack and are linked by address, children
 * declared before the parents that point to them.
 */
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/render_align.h"
#include "toolkit/rendering/render_constrained_box.h"
#include "toolkit/rendering/render_padding.h"
#include "toolkit/rendering/render_stack.h"
#include "toolkit/rendering/render_transform.h"
#include "toolkit/rendering/stack_parent_data.h"

#include "tests/toolkit/rendering/fixed_box.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::FixedBox;

QRectF rectIn(const RenderBox& box, const RenderBox& ancestor)
{
    // Going through the transform rather than adding offsets lets this also work below a scaling
    // box; mapRect() gives the bounding rectangle.
    return box.transformTo(&ancestor).mapRect(QRectF(QPointF(), box.size()));
}

TEST(BoxLayout, PaddingAlignAndConstraintsNest)
{
    FixedBox leaf({40, 20}, 15);
    RenderConstrainedBox minimum(BoxConstraints{60, kInfinity, 0, kInfinity});
    minimum.setChild(&leaf);
    RenderAlign align(Alignment::bottomRight);
    align.setChild(&minimum);
    RenderPadding padding(EdgeInsets{10, 5, 20, 15});
    padding.setChild(&align);

    // Insets take 10 + 20 of the width and 5 + 15 of the height, leaving the align box 170 by 80.
    // The 60 by 20 child then sits at 110, 60 inside it.
    padding.layout(BoxConstraints::tight({200, 100}));
    EXPECT_EQ(padding.size(), QSizeF(200, 100));
    EXPECT_EQ(align.size(), QSizeF(170, 80));
    // The constrained box widens the leaf to its minimum width; alignment puts it bottom right.
    EXPECT_EQ(rectIn(leaf, padding), QRectF(10 + 110, 5 + 60, 60, 20));
    // The baseline is passed up the tree, gaining each offset on the way: the top inset, the
    // alignment's shift, then the leaf's own 15.
    EXPECT_EQ(padding.distanceToBaseline(), std::optional<double>(5 + 60 + 15));
    // Intrinsic sizes add the insets to the child's: 30 to the minimum width of 60, and 20 to the
    // leaf's height of 20.
    EXPECT_DOUBLE_EQ(padding.maxIntrinsicWidth(kInfinity), 30 + 60);
    EXPECT_DOUBLE_EQ(padding.minIntrinsicHeight(kInfinity), 20 + 20);
}

// A leaf that counts its layouts.
class CountingBox final : public RenderBox {
public:
    int layouts = 0;

protected:
    void performLayout() override
    {
        ++layouts;
        setSize(constraints().constrain(QSizeF(40, 20)));
    }
};

// Moved under another parent that gives it the constraints it had (a list's item reordered), a
// subtree keeps its layout; a change inside it afterwards still lays it out again.
TEST(BoxLayout, ASubtreeMovedUnderAnotherParentKeepsItsLayout)
{
    CountingBox leaf;
    RenderPadding inner(EdgeInsets{2, 2, 2, 2});
    inner.setChild(&leaf);
    RenderPadding first(EdgeInsets{5, 5, 5, 5});
    RenderPadding second(EdgeInsets{5, 5, 5, 5});
    first.setChild(&inner);
    first.layout(BoxConstraints::loose({200, 100}));
    ASSERT_EQ(leaf.layouts, 1);

    // The child is released by the old parent before the new one takes it, so it never has two.
    first.setChild(nullptr);
    second.setChild(&inner);
    // Equal insets under equal constraints give `inner` the same constraints as before, so it can
    // skip its layout and the leaf's count stays at 1.
    second.layout(BoxConstraints::loose({200, 100}));
    EXPECT_EQ(leaf.layouts, 1);
    EXPECT_EQ(rectIn(leaf, second), QRectF(7, 7, 40, 20));

    // The mark has to climb through `inner` to the new parent; otherwise the next layout of
    // `second` would stop early and leave the leaf stale.
    leaf.markNeedsLayout();
    EXPECT_TRUE(second.needsLayout());
    second.layout(BoxConstraints::loose({200, 100}));
    EXPECT_EQ(leaf.layouts, 2);
}

TEST(BoxLayout, AlignWithSizeFactorsWrapsItsChild)
{
    FixedBox leaf({40, 20});
    RenderAlign align(Alignment::center, 2.0, 3.0);
    align.setChild(&leaf);
    align.layout(BoxConstraints::loose({500, 500}));
    // The factors multiply the child's size, 40 × 2 and 20 × 3, and centring leaves 20 on each
    // side.
    EXPECT_EQ(align.size(), QSizeF(80, 60));
    EXPECT_EQ(rectIn(leaf, align), QRectF(20, 20, 40, 20));
}

TEST(StackLayout, SizesByUnpositionedChildrenAndPlacesPositionedOnesByEdges)
{
    FixedBox base({120, 80});
    FixedBox centred({20, 20});
    FixedBox stretched({0, 0});
    FixedBox corner({30, 10});
    auto& stretch = stretched.ensureParentData<StackParentData>();
    stretch.left = 10;
    stretch.right = 10;
    stretch.top = 5;
    stretch.height = 8;
    auto& bottomRight = corner.ensureParentData<StackParentData>();
    bottomRight.right = 0;
    bottomRight.bottom = 0;
    RenderStack stack(Alignment::center);
    stack.setChildren({&base, &centred, &stretched, &corner});
    stack.layout(BoxConstraints::loose({300, 300}));

    // The largest unpositioned child sets the size, although 300 by 300 is allowed.
    EXPECT_EQ(stack.size(), QSizeF(120, 80));
    EXPECT_EQ(base.rect(), QRectF(0, 0, 120, 80));
    EXPECT_EQ(centred.rect(), QRectF(50, 30, 20, 20));
    // Left and right edges together fix the width, 120 − 10 − 10 = 100, over the box's own width
    // of 0.
    EXPECT_EQ(stretched.rect(), QRectF(10, 5, 100, 8));
    // Zero is a real distance from the edge, unlike an unset one: 120 − 30 = 90 and 80 − 10 = 70.
    EXPECT_EQ(corner.rect(), QRectF(90, 70, 30, 10));
    EXPECT_DOUBLE_EQ(stack.maxIntrinsicWidth(kInfinity), 120);

    // Hits go to the topmost child under the position, and its ancestors follow it.
    HitTestResult result;
    // The point lies in both `base` and `corner`; the later child is on top and takes the hit. Its
    // local position is 95 − 90 and 75 − 70.
    EXPECT_TRUE(stack.hitTest(result, QPointF(95, 75)));
    ASSERT_EQ(result.path().size(), 2u);
    EXPECT_EQ(result.path()[0].target, &corner);
    EXPECT_EQ(result.path()[0].localPosition, QPointF(5, 5));
    EXPECT_EQ(result.path()[1].target, &stack);
}

TEST(HitTest, PassesThroughTransformsInTheChildsCoordinates)
{
    FixedBox leaf({100, 100});
    RenderTransform scaled(QTransform::fromScale(0.5, 0.5), Alignment::topLeft);
    scaled.setChild(&leaf);
    scaled.layout(BoxConstraints::tight({100, 100}));

    HitTestResult inside;
    EXPECT_TRUE(scaled.hitTest(inside, QPointF(40, 10)));
    // The position goes through the inverse of the scale: 40 / 0.5 = 80 and 10 / 0.5 = 20.
    EXPECT_EQ(inside.path().front().localPosition, QPointF(80, 20));
    HitTestResult outside;
    // The point is inside the transform box's own 100 by 100 but maps to 120, 20, beyond the
    // leaf's right edge, so nothing is hit.
    EXPECT_FALSE(scaled.hitTest(outside, QPointF(60, 10)));
    EXPECT_TRUE(outside.path().empty());
    EXPECT_EQ(rectIn(leaf, scaled), QRectF(0, 0, 50, 50));
}

} // namespace
} // namespace toolkit
