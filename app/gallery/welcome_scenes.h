#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kWelcomeWideSceneSize(1280, 720);
inline constexpr QSizeF kWelcomeNarrowSceneSize(600, 720);

// The welcome dialog of a first start in panel mode, over the dimmed window, as its frame
// places it on a window of `size`.
[[nodiscard]] toolkit::ComponentPtr welcomeScene(QSizeF size);
// The terms of use on their page, in a window of `size`.
[[nodiscard]] toolkit::ComponentPtr legalScene(QSizeF size);

} // namespace ui::gallery
