/*
 * Decides which of a bar's actions stay in the row and which become menu items. splitActions
 * counts the slots everything would need, keeps all inline if they fit, and otherwise passes the
 * overflow through menuItemOf. Order is preserved throughout, so earlier actions are the last to
 * leave the row.
 */
#include "app/ui/scaffold/split_actions.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kRowSlots = 3;
// One less than kRowSlots, because an overflowing row gives a slot to the More button.
constexpr int kInlineWithoutFixedSlots = 2;

} // namespace

bool isEnabled(const lumiq::IconButtonData& action)
{
    // Both the handle and the function it refers to must be set.
    return !action.isLoading && action.onPressed && *action.onPressed;
}

lumiq::PopupMenuItemPtr menuItemOf(const lumiq::IconButtonData& action)
{
    lumiq::PopupMenuItem item;
    item.label = action.tooltip.value_or(QString());
    item.icon = action.glyph;
    if (!action.isLoading && action.onPressed)
        item.onTap = [callback = action.onPressed] { (*callback)(); };
    item.checked = action.isSelected;
    return std::make_shared<const lumiq::PopupMenuItem>(std::move(item));
}

SplitActions splitActions(ReserveSlot reserve, const std::vector<lumiq::IconButtonData>& actions,
                          int extraSlots, const SplitExtras& extras)
{
    std::vector<lumiq::IconButtonData> candidates;
    if (extras.primary)
        candidates.push_back(*extras.primary);
    candidates.insert(candidates.end(), actions.begin(), actions.end());

    // The confirmation is counted here and kept out of the candidates, so it can't overflow.
    const int fixedSlots =
        extraSlots + (reserve == ReserveSlot::Yes ? 1 : 0) + (extras.confirmation ? 1 : 0);
    const int needed = int(candidates.size()) + fixedSlots + (extras.menuItems.empty() ? 0 : 1);

    SplitActions split;
    if (needed <= kRowSlots) {
        split.menuItems = extras.menuItems;
        split.inlineActions = std::move(candidates);
        if (extras.confirmation)
            split.inlineActions.push_back(*extras.confirmation);
        return split;
    }
    // With one reserved slot and three actions, needed is 4 and keep is 2 - 1 = 1: one action
    // stays and two go to the menu. Three fixed slots give -1, which the clamp turns into 0.
    const auto keep =
        std::size_t(std::clamp(kInlineWithoutFixedSlots - fixedSlots, 0, int(candidates.size())));
    split.inlineActions.assign(candidates.begin(), candidates.begin() + long(keep));
    if (extras.confirmation)
        split.inlineActions.push_back(*extras.confirmation);
    for (std::size_t i = keep; i < candidates.size(); ++i)
        split.menuItems.push_back(menuItemOf(candidates[i]));
    split.menuItems.insert(split.menuItems.end(), extras.menuItems.begin(), extras.menuItems.end());
    return split;
}

} // namespace ui
