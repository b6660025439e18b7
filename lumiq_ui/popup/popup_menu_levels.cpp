/*
 * Turns the chain of open submenus into a stack of card levels, and computes how a card looks at
 * one moment of the unfold. menuLevels walks the steps from the root, taking each level's items
 * and least width from the level before it; menuCardMotion needs just a depth and an unfold value.
 * Neither keeps state, and the two springs are built on first use and then shared.
 */
#include "lumiq_ui/popup/popup_menu_levels.h"

#include <algorithm>

namespace lumiq {

namespace {

constexpr double kRootMinWidth = 160;
constexpr double kRootMaxWidth = 280;
constexpr double kLevelCardPadding = 8;
constexpr double kSubmenuWidening = 1.12;

double span(double begin, double end, double t)
{
    return std::clamp((t - begin) / (end - begin), 0.0, 1.0);
}

} // namespace

std::vector<MenuLevel> menuLevels(const PopupMenuItems& root, const std::vector<MenuStep>& steps)
{
    std::vector<MenuLevel> levels;
    levels.reserve(steps.size() + 1);
    MenuLevel rootLevel;
    rootLevel.items = &root;
    rootLevel.minWidth = rootLevel.width = kRootMinWidth;
    rootLevel.maxWidth = kRootMaxWidth;
    levels.push_back(std::move(rootLevel));
    for (const MenuStep& step : steps) {
        const MenuLevel& below = levels.back();
        // A step that no longer names a submenu ends the walk, and the later steps are dropped
        // with it, since they index into a level that was not built.
        if (step.index < 0 || std::size_t(step.index) >= below.items->size())
            break;
        const PopupMenuItemPtr& item = (*below.items)[std::size_t(step.index)];
        if (!item->hasChildren())
            break;
        // A row step 200 wide over a card of 160 gives a minWidth of 200 and a width of 224;
        // maxWidth stays at 280 until the width passes it.
        const double minWidth = std::max(step.width, below.width);
        const double width = kSubmenuWidening * minWidth;
        MenuLevel level;
        level.items = &item->children;
        level.parentItem = item;
        level.step = step;
        level.top = std::max(0.0, step.top - kLevelCardPadding);
        level.minWidth = minWidth;
        level.width = width;
        level.maxWidth = std::max(width, kRootMaxWidth);
        levels.push_back(std::move(level));
    }
    return levels;
}

MenuCardMotion menuCardMotion(int depth, bool unfolding, double u, bool platterShown)
{
    const double t = std::clamp(u, 0.0, 1.0);
    const bool covered = depth > 0;
    // The depth is continuous, so a card does not jump when another opens over it: at depth 1 and
    // t = 0.5, d is 0.5, the scale 0.975 and the veil 0.1.
    const double d = covered ? depth - 1 + t : 0.0;
    MenuCardMotion motion;
    motion.scale = std::max(0.0, 1 - 0.05 * d);
    motion.veilAlpha = std::min(0.2 * d, 0.4);
    motion.shadowStrength = covered ? std::max(1.0 / 6, 1 - d / 3) : unfolding ? t : 1.0;
    motion.widen = unfolding ? span(0, 0.3, t) : 1.0;
    // Takes u unclamped, so a spring's overshoot past 1 reaches the card's shape, while the values
    // built on t stop at their ends.
    motion.progress = unfolding ? u : 1.0;
    motion.glass = unfolding ? span(0, 0.35, u) : 1.0;
    motion.opacity = covered && platterShown ? 0.0 : 1.0;
    return motion;
}

const toolkit::SpringDescription& menuUnfoldSpring()
{
    static const auto kSpring = toolkit::SpringDescription::withDurationAndBounce(0.42, 0.15);
    return kSpring;
}

const toolkit::SpringDescription& menuFoldSpring()
{
    static const auto kSpring = toolkit::SpringDescription::withDurationAndBounce(0.34, 0.0);
    return kSpring;
}

} // namespace lumiq
