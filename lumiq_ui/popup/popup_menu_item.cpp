/*
 * Decides what choosing a menu row does, carries it out, and works out the root card's height
 * limit and the fixed list's height and opening offset. choiceFor sorts an item into a choice from
 * its fields alone; choosePopupMenuItem acts on it, changing the caller's PopupMenuFlips for a
 * keep-open item and popping the navigator for a plain one. The sizing functions are pure
 * arithmetic on row counts and one row height.
 */
#include "lumiq_ui/popup/popup_menu_item.h"

#include "lumiq_ui/popup/popup_scope.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <algorithm>

namespace lumiq {

namespace {

constexpr double kCardPadding = 16;

} // namespace

PopupMenuChoice choiceFor(const PopupMenuItem& item)
{
    // Children are tested before onTap, so a submenu item without an onTap still unfolds instead
    // of counting as disabled.
    if (item.hasChildren())
        return PopupMenuChoice::Unfold;
    if (!item.isEnabled())
        return PopupMenuChoice::Nothing;
    return item.keepOpen ? PopupMenuChoice::FlipAndRun : PopupMenuChoice::CloseAndRun;
}

bool PopupMenuFlips::isShownChecked(const PopupMenuItemPtr& item) const
{
    const bool flipped =
        std::find(m_flipped.begin(), m_flipped.end(), item.get()) != m_flipped.end();
    // A flip is stored as a difference from `checked`: an item that starts checked and is flipped
    // once compares true with true, so its mark is hidden.
    return item->checked.value_or(false) != flipped;
}

void PopupMenuFlips::flip(const PopupMenuItemPtr& item)
{
    const auto at = std::find(m_flipped.begin(), m_flipped.end(), item.get());
    // A second flip removes the entry, which brings back the item's own `checked`.
    if (at == m_flipped.end())
        m_flipped.push_back(item.get());
    else
        m_flipped.erase(at);
}

PopupMenuChoice choosePopupMenuItem(toolkit::BuildContext& context, const PopupMenuItemPtr& item,
                                    PopupMenuFlips& flips)
{
    const PopupMenuChoice choice = choiceFor(*item);
    if (choice == PopupMenuChoice::Nothing || choice == PopupMenuChoice::Unfold)
        return choice;
    // A menu on its way out has had its choice: its pop would now take the route below it.
    if (const toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context);
        route && !route->isCurrent())
        return PopupMenuChoice::Nothing;
    switch (choice) {
    case PopupMenuChoice::Nothing:
    case PopupMenuChoice::Unfold:
        break;
    case PopupMenuChoice::FlipAndRun:
        flips.flip(item);
        item->onTap();
        break;
    case PopupMenuChoice::CloseAndRun: {
        // Read before the pop: the scope goes with the popup.
        const PopupScope* scope = PopupScope::enclosing(context);
        const RunPicked runPicked = scope ? scope->runPicked() : RunPicked{};
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context))
            navigator->pop();
        if (runPicked.run)
            runPicked.run(item->onTap);
        else
            item->onTap();
        break;
    }
    }
    return choice;
}

bool isPlainLevel(const PopupMenuItems& items)
{
    return std::none_of(items.begin(), items.end(), [](const PopupMenuItemPtr& item) {
        return item->hasChildren() || item->subtitle || item->section;
    });
}

double rootCardMaxHeight(std::optional<int> visibleRows, double rowExtent)
{
    return rowExtent * (visibleRows.value_or(kDefaultVisibleRows) + 0.5) + kCardPadding;
}

double fixedListHeight(std::size_t count, int visibleRows, double rowExtent)
{
    return std::min(double(count), visibleRows + 0.5) * rowExtent;
}

double fixedListOffset(const PopupMenuItems& items, int visibleRows, double rowExtent)
{
    const auto checked = std::find_if(items.begin(), items.end(), [](const PopupMenuItemPtr& item) {
        return item->checked.value_or(false);
    });
    // Without a checked item the index is -1, which makes the offset negative, and the clamp turns
    // it into 0. With 20 items, 7 visible rows of 40 and index 10 checked, the offset is (10 -
    // 3.5) * 40 = 260, within the limit of 800 - 300 = 500.
    const double index = checked == items.end() ? -1.0 : double(checked - items.begin());
    const double height = fixedListHeight(items.size(), visibleRows, rowExtent);
    const double most = std::max(0.0, double(items.size()) * rowExtent - height);
    return std::clamp((index - visibleRows / 2.0) * rowExtent, 0.0, most);
}

} // namespace lumiq
