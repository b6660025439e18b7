/*
 * Checks how splitActions shares a page's actions between the inline buttons and the rows of the
 * More menu. The table test flattens each split into one line of text, so one string comparison
 * covers which actions stay, which move and in what order. The second test looks at what a menu
 * row takes over from its action: its tap, its label, its checked mark, and the loss of the tap
 * while the action is loading.
 */
#include "app/ui/scaffold/split_actions.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

lumiq::IconButtonData namedAction(const QString& name, bool loading = false)
{
    return {.glyph = nullptr,
            .onPressed = lumiq::sharedCallback([] {}),
            .tooltip = name,
            .isLoading = loading};
}

lumiq::PopupMenuItemPtr pageItem(const QString& name)
{
    // Only the label is set, because layoutOf reads nothing else from a row.
    return std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{.label = name});
}

// "A B | C D": the inline actions, then the More menu's rows.
std::string layoutOf(const SplitActions& split)
{
    // With no inline action the text starts with the bar's own space, which is why such a split is
    // expected as " | A B".
    std::string text;
    for (const lumiq::IconButtonData& action : split.inlineActions)
        text += (text.empty() ? "" : " ") + action.tooltip.value_or("?").toStdString();
    text += " |";
    for (const lumiq::PopupMenuItemPtr& item : split.menuItems)
        text += " " + item->label.toStdString();
    return text;
}

TEST(SplitActions, KeepsThreeSlotsWithTheMoreButtonCounted)
{
    const auto a = namedAction("A");
    const auto b = namedAction("B");
    const auto c = namedAction("C");
    const auto d = namedAction("D");
    const auto save = namedAction("Save");
    // The rows count up to three slots, with the reserved one, the extra ones, the primary, the
    // confirmation and More each taking one. For A B C D with page item M, More takes one slot, so
    // A and B stay and the menu reads C D M.
    const struct {
        const char* name;
        ReserveSlot reserve;
        std::vector<lumiq::IconButtonData> actions;
        int extraSlots;
        SplitExtras extras;
        std::string expected;
    } cases[] = {
        {"one action alone", ReserveSlot::No, {a}, 0, {}, "A |"},
        {"a search button and two actions", ReserveSlot::Yes, {a, b}, 0, {}, "A B |"},
        {"four plain actions, then the page's items",
         ReserveSlot::No,
         {a, b, c, d},
         0,
         {.menuItems = {pageItem("M")}},
         "A B | C D M"},
        {"two selection buttons and a search keep one action", ReserveSlot::Yes, {a}, 1, {}, "A |"},
        {"two selection buttons and a search send two actions to More",
         ReserveSlot::Yes,
         {a, b},
         1,
         {},
         " | A B"},
        {"page items take a slot: one action and a search fit",
         ReserveSlot::Yes,
         {a},
         0,
         {.menuItems = {pageItem("M")}},
         "A | M"},
        {"page items and a confirmation push the action into More",
         ReserveSlot::Yes,
         {a},
         0,
         {.confirmation = save, .menuItems = {pageItem("M")}},
         "Save | A M"},
        {"the primary action comes first",
         ReserveSlot::No,
         {a, b, c},
         0,
         {.primary = namedAction("P")},
         "P A | B C"},
        {"fixed slots alone past three keep only the confirmation",
         ReserveSlot::Yes,
         {a},
         3,
         {.confirmation = save},
         "Save | A"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(layoutOf(splitActions(row.reserve, row.actions, row.extraSlots, row.extras)),
                  row.expected);
    }
}

TEST(SplitActions, AMenuRowRunsItsActionUnlessItIsLoading)
{
    int runs = 0;
    lumiq::IconButtonData action{.glyph = nullptr,
                                 .onPressed = lumiq::sharedCallback([&runs] { ++runs; }),
                                 .tooltip = "Refresh",
                                 .isSelected = true};
    // Four actions do not fit in three slots: two stay inline beside More, and the other two
    // become the menu rows counted below.
    const SplitActions idle = splitActions(ReserveSlot::No, {action, action, action, action}, 0);
    ASSERT_EQ(idle.menuItems.size(), 2u);
    // Stops the test here when the row has no callback, before the next line calls it.
    ASSERT_TRUE(idle.menuItems.front()->onTap);
    idle.menuItems.front()->onTap();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(idle.menuItems.front()->label, "Refresh");
    EXPECT_EQ(idle.menuItems.front()->checked, std::optional(true));

    // The flag is set on the local action, so a second split is needed to see its effect.
    action.isLoading = true;
    EXPECT_FALSE(isEnabled(action));
    const SplitActions loading = splitActions(ReserveSlot::No, {action, action, action, action}, 0);
    EXPECT_FALSE(loading.menuItems.front()->onTap);
    // An action without onPressed is disabled even when it is not loading.
    EXPECT_FALSE(isEnabled(lumiq::IconButtonData{.glyph = nullptr, .tooltip = "No action"}));
}

} // namespace
} // namespace ui
