#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr QSizeF kPanelSheetsWideSize(1280, 720);
// Just below the width from which the sheets open as dialogs.
inline constexpr QSizeF kPanelSheetsNarrowSize(599, 720);

// The login sheet idle, submitting and with its line problem, as dialogs of a wide window.
[[nodiscard]] toolkit::ComponentPtr panelSheetsScene();
// The login sheet re-checking its line and having found one, and the reset sheet with an error.
[[nodiscard]] toolkit::ComponentPtr panelSheetsCheckScene();
// The registration sheet opened as a dialog, its code counting at 42s.
[[nodiscard]] toolkit::ComponentPtr panelSheetsRegisterScene();
// The same on a narrow window, where it opens as a bottom sheet.
[[nodiscard]] toolkit::ComponentPtr panelSheetsNarrowScene();
// Opens the registration sheet over the scene's page through the sheet presenter.
void openThePanelRegistration(toolkit::HeadlessView& view);
// Opens it and then its e-mail suffix drop-down.
void openThePanelSuffixMenu(toolkit::HeadlessView& view);

} // namespace ui::gallery
