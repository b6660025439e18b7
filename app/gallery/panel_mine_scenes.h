#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

#include <string>

namespace ui::gallery {

inline constexpr QSizeF kPanelMineWide{1280, 720};
inline constexpr QSizeF kPanelMineNarrow{600, 720};
// The wide window beside the narrow one with the gallery's margins.
inline constexpr QSizeF kPanelMineSceneSize{32 + 1280 + 16 + 600, 32 + 720};

// The Mine tab wide (two columns under the content header) beside narrow (one list), each as a
// guest, signed in with a plan, after the profile failed to load, and while it loads.
[[nodiscard]] toolkit::ComponentPtr panelMineGuestScene();
[[nodiscard]] toolkit::ComponentPtr panelMineAccountScene();
[[nodiscard]] toolkit::ComponentPtr panelMineErrorScene();
[[nodiscard]] toolkit::ComponentPtr panelMineLoadingScene();

// One window of the Mine tab signed in with a plan, speaking the locale a setting names.
[[nodiscard]] toolkit::ComponentPtr panelMineAccountWindow(QSizeF size, std::string locale);

} // namespace ui::gallery
