#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kPanelHomeDesktop{1280, 720};
inline constexpr QSizeF kPanelHomeMobile{600, 720};
// A desktop window beside a mobile one, with the gallery's margins.
inline constexpr QSizeF kPanelHomeSceneSize{32 + 1280 + 16 + 600, 32 + 720};
inline constexpr QSizeF kPanelHomeOrbsSceneSize{1180, 560};

// The Home tab as a guest before the panel answered: the desktop window beside the mobile one.
[[nodiscard]] toolkit::ComponentPtr panelHomeGuestScene();
// The Home tab signed in and connected with the plan running out, desktop beside mobile.
[[nodiscard]] toolkit::ComponentPtr panelHomeSignedInScene();
// The Home tab's two help sheets open: the proxy modes over the paused desktop window, the
// network takeover over the disconnected mobile one.
[[nodiscard]] toolkit::ComponentPtr panelHomeSheetsScene();
// The orb in each of its states, with its labels inside (top) and below (bottom), and a
// guest's locked orb at the end of each row.
[[nodiscard]] toolkit::ComponentPtr panelHomeOrbsScene();

} // namespace ui::gallery
