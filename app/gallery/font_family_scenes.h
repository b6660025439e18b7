#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The font family page while the families are read, and with its list part-way through
// revealing each family in its own font.
[[nodiscard]] toolkit::ComponentPtr fontFamilyScene();
inline constexpr QSizeF kFontFamilyWindow{600, 720};
inline constexpr QSizeF kFontFamilySceneSize{32 + 600 + 16 + 600, 32 + 720};
// The list's families come in once the waiting page's artwork has entered; the picture is taken
// while the list's first families already show their fonts and the others still wait.
inline constexpr int kFontFamilyListArrives = 1000;
inline constexpr int kFontFamilyRevealing = kFontFamilyListArrives + 80;

} // namespace ui::gallery
