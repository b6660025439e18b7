#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kAboutWideSceneSize(1280, 720);
inline constexpr QSizeF kAboutNarrowSceneSize(600, 720);

// The panel's about page in a window of `size`, offering an update.
[[nodiscard]] toolkit::ComponentPtr aboutScene(QSizeF size);

} // namespace ui::gallery
