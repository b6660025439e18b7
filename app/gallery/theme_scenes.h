#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The theme page in a wide and a narrow window.
[[nodiscard]] toolkit::ComponentPtr themePageScene();
inline constexpr QSizeF kThemePageWide{1280, 720};
inline constexpr QSizeF kThemePageNarrow{600, 720};
inline constexpr double kThemeSceneGap = 16;
inline constexpr QSizeF kThemePageSceneSize{32 + 1280 + 16 + 600, 32 + 720};

// The miniatures: screens at rest on each page and bar style, frozen part-way through a slide
// and a fade, the split of the system mode, and every thumbnail the theme page shows.
[[nodiscard]] toolkit::ComponentPtr miniaturesScene();
inline constexpr QSizeF kMiniaturesSceneSize{32 + 6 * 168 + 5 * 16, 32 + 318 + 24 + 30};

// The theme colour section and the text scaling section, following the system and custom.
[[nodiscard]] toolkit::ComponentPtr themeSectionsScene();
inline constexpr QSizeF kThemeSectionsWindow{600, 720};
inline constexpr QSizeF kThemeSectionsSceneSize{32 + 600 + 16 + 600, 32 + 720};

} // namespace ui::gallery
