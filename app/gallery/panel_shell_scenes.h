#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kPanelShellDesktop{1280, 720};
inline constexpr QSizeF kPanelShellMobile{600, 720};
// Two windows side by side with the gallery's margins.
inline constexpr QSizeF kPanelShellSceneSize{32 + 1280 + 16 + 600, 32 + 720};
// A desktop window beside the column of the account chip's other states.
inline constexpr QSizeF kPanelShellAccountSceneSize{32 + 1280 + 16 + 208, 32 + 720};
inline constexpr QSizeF kPanelErrorSceneSize{32 + 1280, 32 + 720};

// The panel shell as a guest: the desktop window with its rail, beside the mobile window with
// its bottom bar.
[[nodiscard]] toolkit::ComponentPtr panelShellScene();
// The desktop shell signed in with a plan, beside the chip signed out, loading and failed.
[[nodiscard]] toolkit::ComponentPtr panelShellAccountScene();
// The desktop shell whose Home tab failed to build: the fallback beside the working rail.
[[nodiscard]] toolkit::ComponentPtr panelErrorScene();

} // namespace ui::gallery
