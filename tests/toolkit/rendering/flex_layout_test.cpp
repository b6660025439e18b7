/*
 * Checks how RenderFlex sizes itself and places its children along and across its axis, and that
 * its intrinsic and dry sizes agree with a real layout. Cases are plain data: options, child
 * descriptions and constraints go in, a size and one rectangle per child come out. For each case
 * the descriptions are turned into FixedBoxes carrying flex parent data, which are handed to a
 * fresh RenderFlex and laid out once.
 */
#include "toolkit/rendering/flex_parent_data.h"
#include "toolkit/rendering/render_flex.h"

#include "tests/toolkit/rendering/fixed_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace toolkit {
namespace {

using testing::FixedBox;

struct Child {
    // A flex of 0 marks a child that takes its own size first; the others share what is left by
    // their factors. The constructor is implicit so that the tables can write a child as a bare
    // braced list.
    Child(QSizeF size, int flex = 0, FlexFit fit = FlexFit::Tight,
          std::optional<double> baseline = std::nullopt)
        : size(size), flex(flex), fit(fit), baseline(baseline)
    {}

    QSizeF size;
    int flex;
    FlexFit fit;
    std::optional<double> baseline;
};

struct Case {
    const char* name;
    FlexOptions options;
    std::vector<Child> children;
    BoxConstraints constraints;
    QSizeF expectedSize;
    // Parallel to children: the rectangle at an index belongs to the child at that index, so both
    // lists need the same length.
    std::vector<QRectF> expectedRects;
};

FlexOptions row(MainAxisAlignment main = MainAxisAlignment::Start,
                CrossAxisAlignment cross = CrossAxisAlignment::Center,
                MainAxisSize size = MainAxisSize::Max,
                TextDirection direction = TextDirection::LeftToRight, double spacing = 0.0)
{
    FlexOptions options;
    options.mainAxisAlignment = main;
    options.crossAxisAlignment = cross;
    options.mainAxisSize = size;
    options.textDirection = direction;
    options.spacing = spacing;
    return options;
}

FlexOptions column(MainAxisAlignment main = MainAxisAlignment::Start,
                   CrossAxisAlignment cross = CrossAxisAlignment::Center,
                   MainAxisSize size = MainAxisSize::Max)
{
    // Everything but the direction comes from row(), so a column also gets its left-to-right text
    // direction and zero spacing.
    FlexOptions options = row(main, cross, size);
    options.direction = Axis::Vertical;
    return options;
}

const BoxConstraints kLoose300x100 = BoxConstraints::loose({300, 100});

TEST(FlexLayout, PlacesChildrenAsConfigured)
{
    // Free space drives the numbers. Space between: 300 - 150 leaves 150, two gaps of 75, so
    // starts at 0, 125 and 250. Space evenly: 180 left over three gaps gives 60. End with spacing:
    // 300 - 50 - 10 - 50 starts the first child at 190. Right to left, the first child ends at 300
    // and the second at 250. On the baseline the deepest one, 30, sets the line, so a child with
    // baseline 16 drops by 14, and one without a baseline stays at the top.
    const Case cases[] = {
        {"row start, centred cross",
         row(),
         {{{50, 20}}, {{100, 40}}},
         kLoose300x100,
         {300, 40},
         {{0, 10, 50, 20}, {50, 0, 100, 40}}},
        {"row shrinks with min main size",
         row(MainAxisAlignment::Start, CrossAxisAlignment::Start, MainAxisSize::Min),
         {{{50, 20}}, {{100, 40}}},
         kLoose300x100,
         {150, 40},
         {{0, 0, 50, 20}, {50, 0, 100, 40}}},
        {"space between",
         row(MainAxisAlignment::SpaceBetween),
         {{{50, 20}}, {{50, 20}}, {{50, 20}}},
         kLoose300x100,
         {300, 20},
         {{0, 0, 50, 20}, {125, 0, 50, 20}, {250, 0, 50, 20}}},
        {"space evenly",
         row(MainAxisAlignment::SpaceEvenly),
         {{{60, 20}}, {{60, 20}}},
         kLoose300x100,
         {300, 20},
         {{60, 0, 60, 20}, {180, 0, 60, 20}}},
        {"end with spacing",
         row(MainAxisAlignment::End, CrossAxisAlignment::Center, MainAxisSize::Max,
             TextDirection::LeftToRight, 10),
         {{{50, 20}}, {{50, 20}}},
         kLoose300x100,
         {300, 20},
         {{190, 0, 50, 20}, {250, 0, 50, 20}}},
        {"flex shares the rest by factor",
         row(),
         {{{50, 20}}, {{0, 20}, 1}, {{0, 20}, 2}},
         kLoose300x100,
         {300, 20},
         {{0, 0, 50, 20}, {50, 0, 250.0 / 3, 20}, {50 + 250.0 / 3, 0, 500.0 / 3, 20}}},
        {"loose flex keeps its own size",
         row(),
         {{{50, 20}}, {{40, 20}, 1, FlexFit::Loose}},
         kLoose300x100,
         {300, 20},
         {{0, 0, 50, 20}, {50, 0, 40, 20}}},
        {"stretch fills the cross axis",
         row(MainAxisAlignment::Start, CrossAxisAlignment::Stretch),
         {{{50, 20}}},
         BoxConstraints::tight({300, 100}),
         {300, 100},
         {{0, 0, 50, 100}}},
        {"right to left row",
         row(MainAxisAlignment::Start, CrossAxisAlignment::Start, MainAxisSize::Max,
             TextDirection::RightToLeft),
         {{{50, 20}}, {{100, 40}}},
         kLoose300x100,
         {300, 40},
         {{250, 0, 50, 20}, {150, 0, 100, 40}}},
        {"baseline alignment lines up baselines",
         row(MainAxisAlignment::Start, CrossAxisAlignment::Baseline),
         {{{50, 20}, 0, FlexFit::Tight, 16}, {{50, 40}, 0, FlexFit::Tight, 30}, {{50, 10}}},
         kLoose300x100,
         {300, 40},
         {{0, 14, 50, 20}, {50, 0, 50, 40}, {100, 0, 50, 10}}},
        {"column centred",
         column(MainAxisAlignment::Center, CrossAxisAlignment::Center),
         {{{50, 20}}, {{100, 40}}},
         kLoose300x100,
         {100, 100},
         {{25, 20, 50, 20}, {0, 40, 100, 40}}},
        {"column with expanded child",
         column(MainAxisAlignment::Start, CrossAxisAlignment::Start),
         {{{50, 20}}, {{30, 0}, 1}},
         kLoose300x100,
         {50, 100},
         {{0, 0, 50, 20}, {0, 20, 30, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are owned here and the flex gets raw pointers. Declared before the flex, they
        // are destroyed after it.
        std::vector<std::unique_ptr<FixedBox>> boxes;
        std::vector<RenderBox*> pointers;
        for (const Child& child : c.children) {
            boxes.push_back(std::make_unique<FixedBox>(child.size, child.baseline));
            // Factor and fit are set before setChildren, which has to keep this data: the expected
            // rectangles hold only if the layout reads these values.
            auto& data = boxes.back()->ensureParentData<FlexParentData>();
            data.flex = child.flex;
            data.fit = child.fit;
            pointers.push_back(boxes.back().get());
        }
        RenderFlex flex(c.options);
        flex.setChildren(pointers);
        flex.layout(c.constraints);
        EXPECT_EQ(flex.size(), c.expectedSize);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(boxes[i]->rect(), c.expectedRects[i]);
        }
    }
}

// The minimum main size does not keep this row narrow: once a tight flexible child is present, it
// takes all the space that is left.
TEST(FlexLayout, IntrinsicsAndDryLayoutAgreeWithLayout)
{
    FixedBox a({50, 20});
    FixedBox b({30, 60});
    FixedBox flexible({40, 10});
    // With a factor of 2 and a width of 40 this child asks for 20 per unit, and two units make the
    // 40 it adds to the sum below.
    flexible.ensureParentData<FlexParentData>().flex = 2;
    RenderFlex flex(row(MainAxisAlignment::Start, CrossAxisAlignment::Center, MainAxisSize::Min));
    flex.setChildren({&a, &b, &flexible});

    // Flexible children count by their largest size per flex unit.
    EXPECT_DOUBLE_EQ(flex.maxIntrinsicWidth(kInfinity), 50 + 30 + 40);
    EXPECT_DOUBLE_EQ(flex.minIntrinsicHeight(200), 60);
    const BoxConstraints constraints = BoxConstraints::loose({500, 100});
    // Asked for before the real layout, so the dry result cannot come from sizes that layout
    // stored.
    const QSizeF dry = flex.dryLayout(constraints);
    flex.layout(constraints);
    EXPECT_EQ(dry, flex.size());
    // The fixed children use 80 of the 500, the flexible one gets the other 420, and the tallest
    // child gives the height of 60.
    EXPECT_EQ(flex.size(), QSizeF(500, 60));
}

} // namespace
} // namespace toolkit
