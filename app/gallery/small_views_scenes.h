#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kSmallViewsSceneSize(760, 456);

// The small shared views: subscription usage wide and narrow, titles with chips, expiry chips
// ahead and passed, update times, text cards, the detail view and some empty-state artwork, on
// a clock pinned to one day.
[[nodiscard]] toolkit::ComponentPtr smallViewsScene();

} // namespace ui::gallery
