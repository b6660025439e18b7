#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// A page whose "More" button opens a menu out of itself: icons, a checked sort, a section, a
// disabled row with a subtitle and a destructive row. With glass, over a striped backdrop.
[[nodiscard]] toolkit::ComponentPtr popupMenuScene(bool glass);
// Presses and releases the "More" button.
void openPopupMenu(toolkit::HeadlessView& view);

// An open menu with a submenu row, as a popup shows it.
[[nodiscard]] toolkit::ComponentPtr submenuScene(bool glass);
// Taps the submenu row, which unfolds its card.
void unfoldSubmenu(toolkit::HeadlessView& view);

// Three rows with a context menu each.
[[nodiscard]] toolkit::ComponentPtr contextMenuScene();
// A secondary click on the second row.
void openContextMenu(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
