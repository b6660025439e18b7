#pragma once

#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/physics/spring_description.h"

#include <optional>
#include <vector>

namespace lumiq {

// One open submenu: the row that opened it, measured in the menu's own coordinates when it
// opened.
struct MenuStep {
    int index = 0;
    double top = 0;
    double height = 0;
    // The card's outer width: the row's width and the card's padding.
    double width = 160;
};

// One card on screen: a level of the item tree and the width it may take.
struct MenuLevel {
    const PopupMenuItems* items = nullptr;
    // The item whose children these are; none for the root.
    PopupMenuItemPtr parentItem;
    std::optional<MenuStep> step;
    // The card's top in the menu.
    double top = 0;
    double minWidth = 160;
    double width = 160;
    double maxWidth = 280;
};

// The root level, then one level per step while each step still names a submenu item of the
// level below it. A submenu card sits 8 above its row, so that its own padding puts its header
// row over that row, and is at least 12 % wider than the card it came from.
[[nodiscard]] std::vector<MenuLevel> menuLevels(const PopupMenuItems& root,
                                                const std::vector<MenuStep>& steps);

// How a card looks at one moment of the top level's unfold `u` (0 just opened, 1 unfolded):
// the top card of a submenu grows out of its row, while each card under it steps back.
struct MenuCardMotion {
    double scale = 1;
    double shadowStrength = 1;
    double veilAlpha = 0;
    // How far a new card has widened from its parent's width to its own.
    double widen = 1;
    // The card's unfold progress; 1 for a card that does not grow out of a row.
    double progress = 1;
    // How much of the glass and rim a new card shows.
    double glass = 1;
    double opacity = 1;
};

// `depth` counts the cards above this one; `unfolding` is whether it is the top card of a
// submenu; `platterShown` whether the route still draws the popup's surface, which only the top
// card may show through.
[[nodiscard]] MenuCardMotion menuCardMotion(int depth, bool unfolding, double u, bool platterShown);

// Opening a submenu: 420 ms with a little bounce. Folding one: 340 ms, critically damped.
[[nodiscard]] const toolkit::SpringDescription& menuUnfoldSpring();
[[nodiscard]] const toolkit::SpringDescription& menuFoldSpring();

} // namespace lumiq
