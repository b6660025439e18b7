/*
 * Lays out a box of known preferred size inside a RenderFittedBox and checks three results that
 * must agree: the size the box takes, the rectangle the child covers once scaled and aligned, and
 * where a hit lands. The child itself is never resized; the fit lives in the transform between
 * child and box. Painted position and hit position are therefore the same mapping read in opposite
 * directions.
 */
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/render_fitted_box.h"

#include "tests/toolkit/rendering/fixed_box.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::FixedBox;

TEST(FittedBoxLayout, ScalesTheChildByItsFitAndPlacesItByTheAlignment)
{
    // The scale comes from the side ratios: 40x20 in a tight 100x100 has ratios 2.5 and 5. Contain
    // takes the smaller and gives 100x50, cover takes the larger and gives 200x100. The alignment
    // then splits what is left, which is negative for cover: (100 - 200) / 2 puts the child at x =
    // -50. Scale-down caps the ratio at 1.
    const struct {
        const char* name;
        BoxFit fit;
        Alignment alignment;
        QSizeF child;
        BoxConstraints constraints;
        QSizeF expectedSize;
        QRectF expectedChildRect;
    } cases[] = {
        {"scale-down shrinks a wide child and wraps it",
         BoxFit::ScaleDown,
         Alignment::center,
         {200, 20},
         BoxConstraints::loose({100, 50}),
         {100, 10},
         {0, 0, 100, 10}},
        {"scale-down never grows a child that fits",
         BoxFit::ScaleDown,
         Alignment::center,
         {40, 20},
         BoxConstraints::loose({100, 50}),
         {40, 20},
         {0, 0, 40, 20}},
        {"scale-down in a tight box, at the start",
         BoxFit::ScaleDown,
         Alignment::centerLeft,
         {200, 20},
         BoxConstraints::tight({100, 50}),
         {100, 50},
         {0, 20, 100, 10}},
        {"scale-down in a tight box, at the end",
         BoxFit::ScaleDown,
         Alignment::centerRight,
         {40, 20},
         BoxConstraints::tight({100, 50}),
         {100, 50},
         {60, 15, 40, 20}},
        {"contain grows to the nearer side",
         BoxFit::Contain,
         Alignment::center,
         {40, 20},
         BoxConstraints::tight({100, 100}),
         {100, 100},
         {0, 25, 100, 50}},
        {"contain in loose space keeps the child's size",
         BoxFit::Contain,
         Alignment::center,
         {40, 20},
         BoxConstraints::loose({100, 100}),
         {40, 20},
         {0, 0, 40, 20}},
        {"contain shrinks to the bounded side",
         BoxFit::Contain,
         Alignment::center,
         {400, 100},
         BoxConstraints::loose({200, 200}),
         {200, 50},
         {0, 0, 200, 50}},
        {"cover fills the box and overflows",
         BoxFit::Cover,
         Alignment::center,
         {40, 20},
         BoxConstraints::tight({100, 100}),
         {100, 100},
         {-50, 0, 200, 100}},
        {"fill stretches",
         BoxFit::Fill,
         Alignment::center,
         {40, 20},
         BoxConstraints::tight({100, 50}),
         {100, 50},
         {0, 0, 100, 50}},
        {"none keeps the child's size",
         BoxFit::None,
         Alignment::center,
         {100, 20},
         BoxConstraints::tight({50, 50}),
         {50, 50},
         {-25, 15, 100, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedBox child(c.child);
        RenderFittedBox box(c.fit, c.alignment);
        box.setChild(&child);
        box.layout(c.constraints);
        // The child keeps its preferred size even where it is larger than the box, so the box's
        // own limits are not what it is laid out with.
        EXPECT_EQ(child.size(), c.child);
        EXPECT_EQ(box.size(), c.expectedSize);
        EXPECT_EQ(box.dryLayout(c.constraints), c.expectedSize);
        EXPECT_EQ(child.transformTo(&box).mapRect(QRectF(QPointF(), child.size())),
                  c.expectedChildRect);
    }
}

TEST(FittedBoxLayout, HitsReachTheChildInItsOwnCoordinatesAndOnlyInsideTheBox)
{
    // Cover on 50x50 takes the larger of 50/200 and 50/100, so the child shows at half size,
    // 100x50, from the top left. A hit at (40, 10) is divided by 0.5 and reaches the child at (80,
    // 20).
    FixedBox child({200, 100});
    RenderFittedBox box(BoxFit::Cover, Alignment::topLeft);
    box.setChild(&child);
    box.layout(BoxConstraints::tight({50, 50}));

    HitTestResult inside;
    EXPECT_TRUE(box.hitTest(inside, QPointF(40, 10)));
    EXPECT_EQ(inside.path().front().target, &child);
    EXPECT_EQ(inside.path().front().localPosition, QPointF(80, 20));
    // The child is drawn 100 wide, but the half past the box is cut and takes no hits.
    HitTestResult cut;
    EXPECT_FALSE(box.hitTest(cut, QPointF(70, 10)));
    EXPECT_TRUE(cut.path().empty());
}

} // namespace
} // namespace toolkit
