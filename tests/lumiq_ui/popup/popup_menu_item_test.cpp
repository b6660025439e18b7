/*
 * Tests what choosing a menu item does, from the decision made by choiceFor to its effect on a
 * live popup, and how a long list is sized and scrolled. The live tests push a popup route whose
 * content is a probe that hands out its build context, settle it, and pass that context to
 * choosePopupMenuItem. PopupMenuFlips holds the check marks changed along the way, so the items
 * themselves stay const.
 */
#include "lumiq_ui/popup/popup_menu_item.h"

#include "lumiq_ui/popup/anchored_popup_route.h"

#include "tests/lumiq_ui/popup/popup_stage.h"
#include "tests/support/build_probe.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

PopupMenuItemPtr itemOf(PopupMenuItem item)
{
    return std::make_shared<const PopupMenuItem>(std::move(item));
}

TEST(PopupMenuItem, ChoosingFollowsWhatTheItemIs)
{
    const auto run = [] {};
    struct Case {
        const char* name;
        PopupMenuItem item;
        PopupMenuChoice choice;
    };
    // Children take precedence: the last item has an action and a mark as well, yet it unfolds. An
    // item with neither action nor children yields Nothing.
    const Case cases[] = {
        {"no action", {.label = "Off"}, PopupMenuChoice::Nothing},
        {"plain", {.label = "Copy", .onTap = run}, PopupMenuChoice::CloseAndRun},
        {"keep open",
         {.label = "Filter", .onTap = run, .keepOpen = true},
         PopupMenuChoice::FlipAndRun},
        {"submenu, its own action never runs",
         {.label = "More", .onTap = run, .checked = true, .children = {itemOf({.label = "A"})}},
         PopupMenuChoice::Unfold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choiceFor(c.item), c.choice);
    }
}

TEST(PopupMenuItem, KeepOpenFlipsTheShownMarkAndAFreshMenuStartsAgain)
{
    int taps = 0;
    const auto item =
        itemOf({.label = "Only", .onTap = [&] { ++taps; }, .checked = false, .keepOpen = true});
    testing::PopupStage stage;
    // Set when the popup is built, so it is null until the settling below and is asserted before
    // use.
    toolkit::BuildContext* inside = nullptr;
    auto route = std::make_shared<AnchoredPopupRoute>(
        [] { return std::optional<QRectF>(testing::kPopupSource); }, "Close",
        [&inside](toolkit::BuildContext&) {
            return pelaxon::testing::probe(
                [&inside](toolkit::BuildContext& context) { inside = &context; });
        },
        PopupPlacement::OverAnchorEnd);
    (void)stage.navigator().push(route);
    stage.tester->pumpAndSettle();
    ASSERT_NE(inside, nullptr);

    PopupMenuFlips flips;
    EXPECT_FALSE(flips.isShownChecked(item));
    EXPECT_EQ(choosePopupMenuItem(*inside, item, flips), PopupMenuChoice::FlipAndRun);
    EXPECT_TRUE(flips.isShownChecked(item));
    // A second choice turns the mark back, and the action runs both times.
    choosePopupMenuItem(*inside, item, flips);
    EXPECT_FALSE(flips.isShownChecked(item));
    EXPECT_EQ(taps, 2);
    stage.tester->pumpAndSettle();
    EXPECT_TRUE(route->isActive()) << "the popup stays open";
    // The flip lives in the PopupMenuFlips object, so a new one falls back to the item's own
    // checked value, false.
    EXPECT_FALSE(PopupMenuFlips().isShownChecked(item));
}

TEST(PopupMenuItem, APlainItemClosesThePopupAndActsOnceItHasFoldedBack)
{
    int taps = 0;
    bool goneWhenRun = false;
    // Declared ahead of the item, whose action captures it by reference and reads it later, after
    // the route has been assigned.
    std::shared_ptr<AnchoredPopupRoute> route;
    const auto item = itemOf({.label = "Rename", .onTap = [&] {
                                  ++taps;
                                  // Recorded inside the action, because a check after settling
                                  // could not tell whether the route had gone before the action
                                  // ran or after it.
                                  goneWhenRun =
                                      !route->isActive() && route->animation().isDismissed();
                              }});
    testing::PopupStage stage;
    toolkit::BuildContext* inside = nullptr;
    AnchoredPopupOptions options;
    options.sourceImage = std::make_shared<SourcePicture>();
    route = std::make_shared<AnchoredPopupRoute>(
        [] { return std::optional<QRectF>(testing::kPopupSource); }, "Close",
        [&inside](toolkit::BuildContext&) {
            return pelaxon::testing::probe(
                [&inside](toolkit::BuildContext& context) { inside = &context; });
        },
        PopupPlacement::OverAnchorEnd, options);
    (void)stage.navigator().push(route);
    stage.tester->pumpAndSettle();
    ASSERT_NE(inside, nullptr);

    PopupMenuFlips flips;
    choosePopupMenuItem(*inside, item, flips);
    // No frame has been pumped since the choice: the route is already inactive, while the action
    // waits for the closing animation.
    EXPECT_FALSE(route->isActive()) << "popped at once";
    EXPECT_EQ(taps, 0) << "waits for the fold back";
    stage.tester->pumpAndSettle();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(goneWhenRun);

    // A disabled item does nothing, wherever it is chosen.
    choosePopupMenuItem(*inside, itemOf({.label = "Off"}), flips);
    // One route is left, the stage's own, so choosing the disabled item popped nothing more.
    EXPECT_EQ(stage.navigator().history().size(), 1u);
}

TEST(PopupMenuItem, TheRootRowLimitShowsHalfARowMoreAndOpensAtTheCheckedRow)
{
    constexpr double kRow = 44;
    // With no limit given the card has room for 7.5 rows plus 16: 44 × 7.5 + 16 = 346.
    EXPECT_EQ(rootCardMaxHeight(std::nullopt, kRow), kRow * 7.5 + 16);

    PopupMenuItems thirty;
    for (int i = 0; i < 30; ++i)
        thirty.push_back(itemOf({.label = QString::number(i), .checked = i == 19}));
    EXPECT_TRUE(isPlainLevel(thirty));
    EXPECT_EQ(fixedListHeight(thirty.size(), 7, kRow), 7.5 * kRow);
    // Half of the 7 rows, 3.5, stay in view above the checked one, so row 19 gives an offset of
    // 15.5 × 44 = 682.
    EXPECT_EQ(fixedListOffset(thirty, 7, kRow), (19 - 3.5) * kRow);

    struct Case {
        const char* name;
        int count;
        int checked;
        double offset;
    };
    // The offset is held between 0 and the end of the list. The first row would give -3.5 × 44 =
    // -154 and becomes 0; the last would give 25.5 × 44 = 1122 and stops at 1320 - 330 = 990; five
    // rows, 220 high, leave nothing to scroll.
    const Case cases[] = {
        {"nothing checked", 30, -1, 0},
        {"the first checked", 30, 0, 0},
        {"the last checked stops at the end", 30, 29, 30 * kRow - 7.5 * kRow},
        {"too few to scroll", 5, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupMenuItems items;
        for (int i = 0; i < c.count; ++i)
            items.push_back(itemOf({.label = QString::number(i), .checked = i == c.checked}));
        EXPECT_EQ(fixedListOffset(items, 7, kRow), c.offset);
    }
    // Below the limit the list is just as high as its rows, with no half row added.
    EXPECT_EQ(fixedListHeight(5, 7, kRow), 5 * kRow);

    // One item with a subtitle is enough to make the level not plain, even behind thirty plain
    // ones; a section does the same.
    PopupMenuItems withSubtitle = thirty;
    withSubtitle.push_back(itemOf({.label = "Last", .subtitle = "more"}));
    EXPECT_FALSE(isPlainLevel(withSubtitle));
    EXPECT_FALSE(isPlainLevel({itemOf({.label = "Group", .section = PopupMenuSection{"Kind"}})}));
}

} // namespace
} // namespace lumiq
