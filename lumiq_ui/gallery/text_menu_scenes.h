#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// A text field and a selectable paragraph on a page, where the text selection menu opens.
[[nodiscard]] toolkit::ComponentPtr selectionMenuScene();
// Right-clicks the selected word of the field, with text on the clipboard.
void openSelectionMenu(toolkit::HeadlessView& view);
// A text field under a touch theme, where the edit menu opens.
[[nodiscard]] toolkit::ComponentPtr editMenuScene();
// Asks for the menu of the field's selected word.
void openEditMenu(toolkit::HeadlessView& view);

// A loupe over a field's caret line, under a touch theme.
[[nodiscard]] toolkit::ComponentPtr loupeScene();
// A selected word's touch handles, under a touch theme.
[[nodiscard]] toolkit::ComponentPtr selectionHandlesScene();
// Lets the loupe come up.
void showLoupe(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
