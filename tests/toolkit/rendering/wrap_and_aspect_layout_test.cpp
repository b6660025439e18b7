/*
 * Checks how large RenderAspectRatio and RenderWrap make themselves and where they put their
 * children. Both tables run the same way: fixed-size children are handed to the box as raw
 * pointers, layout() runs, and the sizes or rectangles are compared with figures worked out by
 * hand. dryLayout() gets the same constraints and must agree with what layout() arrived at.
 * Intrinsic sizes are checked apart from the tables.
 */
#include "toolkit/rendering/render_aspect_ratio.h"
#include "toolkit/rendering/render_wrap.h"

#include "tests/toolkit/rendering/fixed_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace toolkit {
namespace {

using testing::FixedBox;

TEST(AspectRatioLayout, TakesTheLargestSizeOfItsRatioTheConstraintsAllow)
{
    const struct {
        const char* name;
        // Width over height. At 2.0 under 400 x 100 the full width would need a height of 200, so
        // the height decides and the width becomes 200. At 4.0 a width of 100 gives a height of
        // 25, which the minimum raises to 50 while the width stays at its limit.
        double ratio;
        BoxConstraints constraints;
        QSizeF expected;
    } cases[] = {
        {"full bounded width", 1.2, BoxConstraints::loose({240, 400}), {240, 200}},
        {"height limits the width", 2.0, BoxConstraints::loose({400, 100}), {200, 100}},
        {"unbounded width follows the height", 0.5, {0, kInfinity, 0, 300}, {150, 300}},
        {"a minimum height wins over the ratio", 4.0, {0, 100, 50, 200}, {100, 50}},
        {"tight constraints are taken as they are", 1.0, BoxConstraints::tight({80, 30}), {80, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 10 x 10, so a child that ends at the expected size shows that the box
        // imposes its own size on it.
        FixedBox child({10, 10});
        RenderAspectRatio box(c.ratio);
        box.setChild(&child);
        box.layout(c.constraints);
        EXPECT_EQ(box.size(), c.expected);
        EXPECT_EQ(child.size(), c.expected);
        EXPECT_EQ(box.dryLayout(c.constraints), c.expected);
    }
    // With no child set, the intrinsics come from the ratio alone.
    RenderAspectRatio square(1.0);
    EXPECT_DOUBLE_EQ(square.maxIntrinsicWidth(64), 64);
    EXPECT_DOUBLE_EQ(square.minIntrinsicHeight(48), 48);
}

struct WrapCase {
    const char* name;
    WrapOptions options;
    std::vector<QSizeF> children;
    BoxConstraints constraints;
    QSizeF expectedSize;
    // One rectangle per child, in the same order: the loop below indexes this list by child.
    std::vector<QRectF> expectedRects;
};

// Leaves the main axis at the default of WrapOptions; the vertical case sets it afterwards.
WrapOptions wrap(double spacing, double runSpacing, WrapAlignment alignment = WrapAlignment::Start,
                 WrapCrossAlignment cross = WrapCrossAlignment::Start,
                 TextDirection direction = TextDirection::LeftToRight)
{
    WrapOptions options;
    options.spacing = spacing;
    options.runSpacing = runSpacing;
    options.alignment = alignment;
    options.crossAxisAlignment = cross;
    options.textDirection = direction;
    return options;
}

TEST(WrapLayout, BreaksRunsWhereTheNextChildWouldNotFit)
{
    const BoxConstraints width100 = BoxConstraints::loose({100, 500});
    WrapOptions column = wrap(5, 10);
    column.direction = Axis::Vertical;
    // In the first case 46 + 8 + 46 fills the 100 exactly, so the third child starts a run at 20 +
    // 4 = 24. In the centred case the box shrinks to its widest run, 90, and the 22 left beside 30
    // + 8 + 30 puts 11 on each side. Spreading apart turns the free 50 into the gap, in place of
    // 12. The vertical case fits 40 + 5 + 40 into 90 and starts its second column at 30 + 10 = 40.
    const WrapCase cases[] = {
        {"fits exactly, then breaks",
         wrap(8, 4),
         {{46, 20}, {46, 10}, {30, 20}},
         width100,
         {100, 44},
         {{0, 0, 46, 20}, {54, 0, 46, 10}, {0, 24, 30, 20}}},
        {"centred runs",
         wrap(8, 4, WrapAlignment::Center),
         {{30, 20}, {30, 20}, {90, 10}},
         width100,
         {90, 34},
         {{11, 0, 30, 20}, {49, 0, 30, 20}, {0, 24, 90, 10}}},
        {"spread apart across a full width",
         wrap(12, 4, WrapAlignment::SpaceBetween),
         {{30, 20}, {20, 10}},
         BoxConstraints::tightFor(100, std::nullopt),
         {100, 20},
         {{0, 0, 30, 20}, {80, 0, 20, 10}}},
        {"centred across the run",
         wrap(0, 0, WrapAlignment::Start, WrapCrossAlignment::Center),
         {{30, 20}, {30, 10}},
         width100,
         {60, 20},
         {{0, 0, 30, 20}, {30, 5, 30, 10}}},
        {"right to left",
         wrap(10, 0, WrapAlignment::Start, WrapCrossAlignment::Start, TextDirection::RightToLeft),
         {{30, 20}, {40, 20}, {50, 20}},
         width100,
         {80, 40},
         {{50, 0, 30, 20}, {0, 0, 40, 20}, {30, 20, 50, 20}}},
        {"a child longer than the box gets a run of its own, cut to the box",
         wrap(8, 4),
         {{20, 10}, {150, 10}},
         width100,
         {100, 24},
         {{0, 0, 20, 10}, {0, 14, 100, 10}}},
        {"vertical runs",
         column,
         {{20, 40}, {30, 40}, {10, 20}},
         BoxConstraints::loose({500, 90}),
         {50, 85},
         {{0, 0, 20, 40}, {0, 45, 30, 40}, {40, 0, 10, 20}}},
        {"no children", wrap(8, 4), {}, width100, {0, 0}, {}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by pointer so that each box keeps its address while the vector grows; the wrap is
        // declared later and so is destroyed before them.
        std::vector<std::unique_ptr<FixedBox>> boxes;
        std::vector<RenderBox*> pointers;
        for (const QSizeF& size : c.children) {
            boxes.push_back(std::make_unique<FixedBox>(size));
            pointers.push_back(boxes.back().get());
        }
        RenderWrap box(c.options);
        box.setChildren(pointers);
        box.layout(c.constraints);
        EXPECT_EQ(box.size(), c.expectedSize);
        EXPECT_EQ(box.dryLayout(c.constraints), c.expectedSize);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(boxes[i]->rect(), c.expectedRects[i]);
        }
    }
}

TEST(WrapLayout, IntrinsicsFollowTheRuns)
{
    FixedBox a({40, 20});
    FixedBox b({60, 30});
    // The narrowest width is that of the wider child, 60, and the widest is one run of 40 + 10 +
    // 60 = 110. At 110 the height is that of the taller child, 30; at 100 the run breaks and the
    // height is 20 + 5 + 30 = 55.
    RenderWrap box(wrap(10, 5));
    box.setChildren({&a, &b});
    EXPECT_DOUBLE_EQ(box.minIntrinsicWidth(kInfinity), 60);
    EXPECT_DOUBLE_EQ(box.maxIntrinsicWidth(kInfinity), 110);
    EXPECT_DOUBLE_EQ(box.minIntrinsicHeight(110), 30);
    EXPECT_DOUBLE_EQ(box.minIntrinsicHeight(100), 55);
}

} // namespace
} // namespace toolkit
