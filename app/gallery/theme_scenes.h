#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The theme page in a wide and a narrow window.
[[nodiscard]] toolkit::ComponentPtr themePageScene();
inline constexpr QSizeF kThemePageWide{1280, 720};
inline constexpr QSizeF kThemePageNarrow{600, 720};
inline constexpr double kThemeSceneGap = 16;
inline constexpr QSizeF kThemePageSceneSize{32 + 1280 + 16 + 600, 32 + 720};

// The custom colour sheet over the theme page: a side sheet in the wide window, a bottom sheet in
// the narrow one; the sheets open once the pages have come in, and the picture is taken once
// they have risen.
[[nodiscard]] toolkit::ComponentPtr colorSheetScene();
void openTheColorSheets(toolkit::HeadlessView& view);
inline constexpr int kColorSheetsOpenAt = 1000;
inline constexpr int kColorSheetsOpenBy = kColorSheetsOpenAt + 1000;

// The miniatures: screens at rest on each page and bar style, frozen part-way through a slide
// and a fade, the split of the system mode, and every thumbnail the theme page shows.
[[nodiscard]] toolkit::ComponentPtr miniaturesScene();
inline constexpr QSizeF kMiniaturesSceneSize{32 + 6 * 168 + 5 * 16, 32 + 318 + 24 + 30};

// The theme colour, font family and text scaling sections: defaults following the system, and
// chosen ones.
[[nodiscard]] toolkit::ComponentPtr themeSectionsScene();
inline constexpr QSizeF kThemeSectionsWindow{600, 720};
inline constexpr QSizeF kThemeSectionsSceneSize{32 + 600 + 16 + 600, 32 + 720};

} // namespace ui::gallery
