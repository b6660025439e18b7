#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// Each scene shows a wide window (1280 × 720) beside a phone's (600 × 720).

// An editing form as a page: rows with inputs, a toggle row, a secret field, the error banner
// and a busy confirm button.
[[nodiscard]] toolkit::ComponentPtr formScene();
// The same kind of form as the first page of an editor's nested sheet: a form card (wide) and
// a bottom sheet (narrow).
[[nodiscard]] toolkit::ComponentPtr nestedFormSheetScene();
void openTheNestedFormSheets(toolkit::HeadlessView& view);
// A selection sheet with its current value checked and scrolled into view and its search
// offered: a side sheet (wide) and a bottom sheet (narrow).
[[nodiscard]] toolkit::ComponentPtr selectionSheetScene();
void openTheSelectionSheets(toolkit::HeadlessView& view);
// A consuming selection sheet whose section's only value was just picked: row and header leave.
[[nodiscard]] toolkit::ComponentPtr consumingSelectionScene();
void pickTheSectionsOnlyValue(toolkit::HeadlessView& view);

inline constexpr double kFormSceneGap = 16;
// The gallery's margin of 16 around both windows.
inline constexpr QSizeF kFormScenesSize(32 + 1280 + kFormSceneGap + 600, 32 + 720);
// The sheets are shown open from this moment; the consuming scene's filmstrip counts from the
// pick then.
inline constexpr int kFormSheetsOpenBy = 1000;

} // namespace ui::gallery
