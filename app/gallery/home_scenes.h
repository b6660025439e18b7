#pragma once

#include "lumiq_ui/gallery/gallery_scenes.h"

#include <QSizeF>

namespace ui::gallery {

// The home page as the program builds it: wide with the sidebar, and narrow with the floating
// dock and with the docked bar.
[[nodiscard]] toolkit::ComponentPtr homeScene();
inline constexpr QSizeF kHomeSceneSize{32 + 1280 + 16 + 600 + 16 + 600, 32 + 720};

// The Tools section in developer mode, wide with the sidebar and narrow with the dock, in
// windows tall enough to show the whole list.
[[nodiscard]] toolkit::ComponentPtr toolsScene();
inline constexpr double kToolsWindowHeight = 1000;
inline constexpr QSizeF kToolsSceneSize{32 + 1280 + 16 + 600, 32 + kToolsWindowHeight};

// A narrow home with the docked bar half way through the fade from the dashboard to the tools.
[[nodiscard]] toolkit::ComponentPtr homeFadeScene();
void chooseToolsOnceSettled(toolkit::HeadlessView& view);
inline constexpr QSizeF kHomeFadeSceneSize{32 + 600, 32 + 720};
// When the change starts, and how far into its 220 ms the picture is taken.
inline constexpr int kHomeFadeFrom = 1000;
inline constexpr int kHomeFadeHalfway = 110;

} // namespace ui::gallery
