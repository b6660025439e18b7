/*
 * Builds list components in a headless view and checks what comes out: pixels of the rendered
 * image, boxes and insets of the laid-out tree, and the callbacks that taps set off. Apart from
 * the two sliver list tests, which fill the view with a list, each test puts its component on a
 * page at (20, 20), so expected positions in view coordinates carry that offset. The tests then
 * collect render nodes by type or walk the elements beneath a global key. Each case of a table
 * gets a view of its own, so no state passes from one case to the next.
 */
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/selection_badge.h"
#include "lumiq_ui/sliver_list/render_object.h"
#include "lumiq_ui/toggles/checkbox.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "tests/lumiq_ui/lists/list_scene.h"

#include "toolkit/rendering/render_padding.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_sliver_fixed_extent_list.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/scroll_view.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using testing::renderNodesOf;

// Maps the box's own rectangle, from (0, 0) to its size, through the transforms of its ancestors
// up to the root. Boxes under different parents can then be compared directly.
QRectF rectInView(const toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

// Rows start at (20, 20) on the page: a pixel just inside a row's corner shows the page where
// the corner is rounded.
bool roundedAt(const QImage& image, int x, int y)
{
    // The page colour also shows outside the row, so the point must lie within the row's rectangle
    // for the answer to say something about a corner.
    return testing::near(image.pixel(x, y), testing::kPage.argb(), 0);
}

// Rows are 300 × 56 from x = 20, so x = 21 and x = 318 lie one pixel inside the side edges, and
// top + 1 and top + 54 one pixel inside the top and bottom. In the group of three the rows start
// at 20, 76 and 132, and corners that meet another row must stay square.
TEST(DecorationListItem, GroupsRoundTheirOuterCornersAndDrawHairlinesBetweenRows)
{
    struct Row {
        bool top;
        bool bottom;
        bool hairline;
    };
    const struct {
        const char* name;
        // A size of 0 gives one row without a position, which is expected to look like a middle
        // row: square corners and a hairline.
        std::vector<int> groups;
        std::vector<Row> rows;
    } cases[] = {
        {"one", {1}, {{true, true, false}}},
        {"three", {3}, {{true, false, true}, {false, false, true}, {false, true, false}}},
        {"no position", {0}, {{false, false, true}}},
    };
    for (const auto& c : cases) {
        toolkit::HeadlessView view({340, 240});
        testing::showOnPage(view, testing::groupedRows(c.groups));
        // The image is taken before the separators are asked what they painted.
        const QImage image = view.render();
        const auto separators = renderNodesOf<RenderListRowSeparator>(view.root().renderView());
        // A row has its separator node even where no hairline shows, so the count equals the rows
        // and only the painted fraction tells whether a line was drawn.
        ASSERT_EQ(separators.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const int top = 20 + int(i) * 56;
            EXPECT_EQ(roundedAt(image, 21, top + 1), c.rows[i].top) << c.name << " row " << i;
            EXPECT_EQ(roundedAt(image, 318, top + 1), c.rows[i].top) << c.name << " row " << i;
            EXPECT_EQ(roundedAt(image, 21, top + 54), c.rows[i].bottom) << c.name << " row " << i;
            EXPECT_EQ(separators[i]->paintedFraction().has_value(), c.rows[i].hairline)
                << c.name << " row " << i;
        }
    }
}

// Progress 0 is a row that is lifted but has not begun to change shape: its corner is still
// square, yet its hairline and its tap are already gone. Only the rounding follows the progress;
// the other two depend on the provider being there at all.
TEST(DecorationListItem, ALiftedRowTakesNoTapDropsItsHairlineAndRoundsWithTheLift)
{
    for (const double progress : {0.0, 1.0}) {
        std::vector<int> taps;
        toolkit::HeadlessView view({340, 120});
        testing::showOnPage(view, std::make_shared<ProxyDecoratorProvider>(
                                      progress, testing::groupedRows({0}, &taps)));
        const QImage image = view.render();
        EXPECT_EQ(roundedAt(image, 21, 21), progress == 1.0) << progress;
        EXPECT_FALSE(renderNodesOf<RenderListRowSeparator>(view.root().renderView())
                         .front()
                         ->paintedFraction());
        // The point lies inside the row, which covers y from 20 to 76. The half second gives a
        // delayed tap time to arrive before the list is checked.
        view.tap({100, 40});
        view.advance(std::chrono::milliseconds(500));
        EXPECT_TRUE(taps.empty());
    }
}

TEST(SliverLumiqList, SpacingPutsSquareSpacersBetweenItemsAndMapsKeysPastThem)
{
    LumiqListItems items;
    items.itemCount = 3;
    items.spacing = 8;
    items.addRepaintBoundaries = false;
    items.itemBuilder = [](toolkit::BuildContext&, int index) {
        // Heights of 40, 41 and 42 make each item recognisable by its size once it is laid out
        // among the spacers.
        return toolkit::ConstrainedBox::sized(std::nullopt, 40.0 + index);
    };
    // The callback answers in item indices, while the delegate counts spacers too and has to
    // double the answer: item 2 becomes child 4. An unknown key stays without an index.
    items.findChildIndexCallback = [](const toolkit::Key& key) -> std::optional<int> {
        if (key == toolkit::Key::value(2))
            return 2;
        return std::nullopt;
    };
    const toolkit::SliverChildBuilderDelegate delegate = lumiqListDelegate(items);
    // Three items with a spacer between neighbours make 2 × 3 - 1 = 5 children, items at the even
    // indices and spacers at the odd ones.
    EXPECT_EQ(delegate.childCount, 5);
    EXPECT_EQ(delegate.findChildIndex(toolkit::Key::value(2)), 4);
    EXPECT_EQ(delegate.findChildIndex(toolkit::Key::value(7)), std::nullopt);

    // Estimates: the spacer exactly, the item at its estimate, nothing for every child.
    EXPECT_EQ(lumiqListEstimate(items, std::nullopt), 0.0);
    // Child 1 is a spacer, whose 8 pixels are known. Child 2 is the second item and gets the
    // general estimate of 64, although it is later laid out 41 high.
    EXPECT_EQ(lumiqListEstimate(items, 1), 8.0);
    EXPECT_EQ(lumiqListEstimate(items, 2), 64.0);
    // Without spacers all children are items, so one estimate fits them all, and asking for no
    // particular child gives 64 instead of 0.
    items.spacing = 0;
    EXPECT_EQ(lumiqListEstimate(items, std::nullopt), 64.0);

    // Laid out: items and spacers alternate.
    items.spacing = 8;
    toolkit::HeadlessView view({200, 400});
    view.setContent(std::make_shared<LumiqListView>(items));
    view.pump();
    const auto& children =
        renderNodesOf<RenderEstimatingSliverList>(view.root().renderView()).front()->children();
    // The loop below indexes five children, so a different count has to end the test here.
    ASSERT_EQ(children.size(), 5u);
    const double heights[] = {40, 8, 41, 8, 42};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(children[i]->size().height(), heights[i]) << i;
}

// With no spacing all children are 50 high and the fixed-extent sliver can serve them. With a
// spacing of 4, items of 50 alternate with spacers of 4, no single extent fits, and the estimating
// sliver takes over. Checking both counts shows that exactly one of the two is in use.
TEST(SliverLumiqList, AFixedExtentWithoutSpacingNeedsNoEstimates)
{
    for (const double spacing : {0.0, 4.0}) {
        LumiqListItems items;
        items.itemCount = 20;
        items.itemExtent = 50;
        items.spacing = spacing;
        items.itemBuilder = [](toolkit::BuildContext&, int) {
            return toolkit::ConstrainedBox::sized(std::nullopt, 50.0);
        };
        toolkit::HeadlessView view({200, 400});
        view.setContent(std::make_shared<LumiqListView>(items));
        view.pump();
        auto& root = view.root().renderView();
        EXPECT_EQ(renderNodesOf<toolkit::RenderSliverFixedExtentList>(root).size(),
                  spacing == 0.0 ? 1u : 0u);
        EXPECT_EQ(renderNodesOf<RenderEstimatingSliverList>(root).size(), spacing == 0.0 ? 0u : 1u);
    }
}

TEST(ListHeader, GroupsTheFirstTwoActionsAsAPairAndSetsFurtherOnesApart)
{
    const struct {
        int actions;
        // Of each action: whether it sits on the pair's shared pill.
        std::vector<bool> paired;
    } cases[] = {{1, {false}}, {2, {true, true}}, {3, {true, true, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        std::vector<IconButtonData> actions;
        for (int i = 0; i < c.actions; ++i)
            actions.push_back({.glyph = checkGlyph(), .onPressed = sharedCallback([] {})});
        toolkit::GlobalKey header;
        toolkit::HeadlessView view({400, 120});
        testing::showOnPage(view, std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                                      360, std::nullopt,
                                      std::make_shared<ListHeader>("Network", std::move(actions),
                                                                   nullptr, header.key()))));
        std::vector<QRectF> pills;
        // The group is a component and not a render node, so it has to be looked for among the
        // elements. The function calls itself through the captured reference and therefore needs a
        // named std::function.
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
            if (dynamic_cast<const TonalButtonGroup*>(&element.component()))
                pills.push_back(rectInView(*element.findRenderBox()));
            element.visitChildren(walk);
        };
        walk(static_cast<toolkit::Element&>(*header.currentContext()));
        std::vector<QRectF> buttons;
        // Buttons are recognised by their semantics, whatever their type, and come in tree order,
        // which the checks below take as the order of the actions.
        for (toolkit::RenderBox* box :
             renderNodesOf<toolkit::RenderBox>(*header.currentRenderBox())) {
            if (box->semantics() && box->semantics()->isButton.value_or(false))
                buttons.push_back(rectInView(*box));
        }
        ASSERT_EQ(buttons.size(), std::size_t(c.actions));
        // Pairing begins with the first action, so its flag tells whether there is a pill at all.
        // When there is none, pills.front() must not be evaluated, which the && below takes care
        // of.
        const bool anyPaired = c.paired.front();
        ASSERT_EQ(pills.size(), anyPaired ? 1u : 0u);
        for (int i = 0; i < c.actions; ++i)
            EXPECT_EQ(anyPaired && pills.front().contains(buttons[std::size_t(i)]),
                      c.paired[std::size_t(i)])
                << i;
        // A single after the pair keeps the row's gap from it, at the end of the line.
        if (c.actions == 3) {
            EXPECT_EQ(buttons[2].left() - pills.front().right(), 4);
            // The header starts at x = 20, is 360 wide and keeps 16 free at its end, so the last
            // button ends at 364.
            EXPECT_EQ(buttons[2].right(), 20 + 360 - 16);
        }
    }
}

// The press feedback is in the tree in all three cases; what changes is its enabled option, which
// takes both a handler and an action that is not loading.
TEST(ListHeader, ALoadingActionOrOneWithoutAHandlerGetsNoPressFeedback)
{
    const struct {
        const char* name;
        bool handled;
        bool loading;
        bool swells;
    } cases[] = {{"ready", true, false, true},
                 {"loading", true, true, false},
                 {"without a handler", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IconButtonData action{.glyph = checkGlyph(), .isLoading = c.loading};
        if (c.handled)
            action.onPressed = sharedCallback([] {});
        toolkit::GlobalKey header;
        toolkit::HeadlessView view({400, 120});
        testing::showOnPage(view, std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                                      360, std::nullopt,
                                      std::make_shared<ListHeader>("Network", std::vector{action},
                                                                   nullptr, header.key()))));
        std::vector<const ElasticPress*> presses;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
            if (const auto* press = dynamic_cast<const ElasticPress*>(&element.component()))
                presses.push_back(press);
            element.visitChildren(walk);
        };
        walk(static_cast<toolkit::Element&>(*header.currentContext()));
        ASSERT_EQ(presses.size(), 1u) << "a single action stands alone in its press feedback";
        EXPECT_EQ(presses.front()->options().enabled, c.swells);
    }
}

// The expected insets shrink at half the rate of the text: a scale of 0.8 gives a factor of (1 +
// 0.8) / 2 = 0.9, which turns 16, 24 and 8 into 14.4, 21.6 and 7.2. Above 1 the factor stays at 1,
// so 1.6 expects the same as 1.0.
TEST(ListHeader, SectionInsetsShrinkBelowTextScale1AndKeepAtLeast6UnderTheTitle)
{
    const struct {
        double textScale;
        toolkit::EdgeInsets insets;
    } cases[] = {{0.8, {14.4, 21.6, 14.4, 7.2}}, {1.0, {16, 24, 16, 8}}, {1.6, {16, 24, 16, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textScale);
        toolkit::HeadlessView view({400, 300});
        toolkit::GlobalKey header;
        toolkit::GlobalKey gap;
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        testing::showOnPage(view,
                            std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                                360, std::nullopt,
                                toolkit::Flex::column({std::make_shared<ListHeader>(
                                                           "Network", std::vector<IconButtonData>{},
                                                           nullptr, header.key()),
                                                       std::make_shared<ListSectionGap>(gap.key())},
                                                      column))),
                            c.textScale);
        // The header's outermost render box has to be the padding itself. Otherwise the cast gives
        // null and the assertion ends the test before the pointer is used.
        auto* padding = dynamic_cast<toolkit::RenderPadding*>(header.currentRenderBox());
        ASSERT_NE(padding, nullptr);
        // The header has no actions here, so its title is the only text and the single paragraph
        // measures the title line.
        const auto paragraphs = renderNodesOf<toolkit::RenderParagraph>(*padding);
        ASSERT_EQ(paragraphs.size(), 1u);
        // Half of what a section button stands taller than the title line comes off both sides.
        const double a =
            (extentOf(TonalButtonSize::Section) - paragraphs.front()->size().height()) / 2;
        // If a were 4 at scale 1, the top would be 24 - 4 = 20, while at the bottom 8 - 4 = 4
        // would be raised to 6.
        const toolkit::EdgeInsets expected{c.insets.left, std::max(0.0, c.insets.top - a),
                                           c.insets.right, std::max(6.0, c.insets.bottom - a)};
        // The insets come from fractions such as 0.9, so they are compared within a tiny tolerance
        // instead of exactly.
        EXPECT_NEAR(padding->padding().left, expected.left, 1e-9);
        EXPECT_NEAR(padding->padding().right, expected.right, 1e-9);
        EXPECT_NEAR(padding->padding().top, expected.top, 1e-9);
        EXPECT_NEAR(padding->padding().bottom, expected.bottom, 1e-9);
        EXPECT_GE(padding->padding().bottom, 6.0);
        // The gap's height is the full top inset, without a taken off as it is in the header.
        EXPECT_NEAR(gap.currentRenderBox()->size().height(), c.insets.top, 1e-9)
            << "a gap stands for a header's top inset";
    }
}

// What a tap on the row does depends on the mode, while the checkbox selects in both. Each case
// expects exactly one call, so a tap on the checkbox must not reach the row as well.
TEST(SelectedDecorationListItem, ARowTapSelectsInSelectionModeElseOpensAndTheCheckboxSelects)
{
    const struct {
        const char* name;
        bool selectionMode;
        bool onCheckbox;
        std::vector<std::string> calls;
    } cases[] = {{"row, selecting", true, false, {"select"}},
                 {"row, browsing", false, false, {"open"}},
                 {"checkbox, selecting", true, true, {"select"}},
                 {"checkbox, browsing", false, true, {"select"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the view and so destroyed after it, because the row's callbacks write
        // to it by reference.
        std::vector<std::string> calls;
        toolkit::GlobalKey row;
        toolkit::HeadlessView view({400, 120});
        testing::showOnPage(view, std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                                      300, 56,
                                      std::make_shared<SelectedDecorationListItem>(
                                          std::make_shared<toolkit::Text>("Tokyo"),
                                          SelectedDecorationListItemOptions{
                                              .tapToggles = c.selectionMode,
                                              .onToggle = [&] { calls.push_back("select"); },
                                              .onTap = [&] { calls.push_back("open"); }},
                                          row.key()))));
        // The tap point comes from the checkbox as laid out, so the test does not depend on where
        // in the row it sits.
        std::optional<QRectF> checkbox;
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
            if (!checkbox && dynamic_cast<const Checkbox*>(&element.component()))
                checkbox = rectInView(*element.findRenderBox());
            element.visitChildren(walk);
        };
        walk(static_cast<toolkit::Element&>(*row.currentContext()));
        ASSERT_TRUE(checkbox.has_value());
        // The row covers y from 20 to 76, so 20 + 28 is its middle; x = 60 is 40 pixels in from
        // its left edge.
        view.tap(c.onCheckbox ? checkbox->center() : QPointF(60, 20 + 28));
        view.advance(std::chrono::milliseconds(500));
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(ListFooter, ItsInsetsShrinkWithASmallTextScaleButNeverGrow)
{
    const struct {
        double textScale;
        double side;
        double top;
    } cases[] = {{0.5, 12, 6}, {1.0, 16, 8}, {1.6, 16, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textScale);
        toolkit::HeadlessView view({340, 200});
        toolkit::GlobalKey footer;
        testing::showOnPage(view,
                            std::make_shared<TextScaleMeasure>(toolkit::ConstrainedBox::sized(
                                300, std::nullopt,
                                std::make_shared<ListFooter>("Applies on restart", footer.key()))),
                            c.textScale);
        const auto paragraphs = renderNodesOf<toolkit::RenderParagraph>(view.root().renderView());
        ASSERT_EQ(paragraphs.size(), 1u);
        const QRectF text = rectInView(*paragraphs.front());
        const QRectF box = rectInView(*footer.currentRenderBox());
        EXPECT_EQ(text.left(), box.left() + c.side);
        EXPECT_EQ(text.top(), box.top() + c.top);
        // Nothing below the text: the next section brings its own gap.
        EXPECT_EQ(box.bottom(), text.bottom());
        EXPECT_EQ(box.width(), 300);
    }
}

TEST(SelectionBadge, TheGlyphIsSixSmallerThanTheDisc)
{
    for (const double size : {24.0, 22.0}) {
        toolkit::HeadlessView view({100, 100});
        testing::showOnPage(view, std::make_shared<SelectionBadge>(size, checkGlyph()));
        std::vector<double> squares;
        for (const toolkit::RenderBox* box :
             renderNodesOf<toolkit::RenderBox>(view.root().renderView())) {
            // The strict comparison leaves out the disc itself. Nodes are collected parents first,
            // so the first square kept is not nested in another one: it is 18 wide in a disc of 24
            // and 16 in a disc of 22.
            if (box->size().width() == box->size().height() && box->size().width() < size)
                squares.push_back(box->size().width());
        }
        ASSERT_FALSE(squares.empty());
        EXPECT_EQ(squares.front(), size - 6);
    }
}

} // namespace
} // namespace lumiq
