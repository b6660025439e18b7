#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kNoticesSceneSize(1280, 720);

// The announcement pill in its large and compact forms beside the sheet with two notices.
[[nodiscard]] toolkit::ComponentPtr noticesScene();

} // namespace ui::gallery
