#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The DNS override pages: the overlay's with no entry on a wide window (1280 × 720), and a
// custom profile's with entries in three groups, one with a description footer, on a phone's
// (600 × 720).
[[nodiscard]] toolkit::ComponentPtr overridePageScene();

inline constexpr double kOverridePageSceneGap = 16;
inline constexpr QSizeF kOverridePageSceneSize(32 + 1280 + kOverridePageSceneGap + 600, 32 + 720);

} // namespace ui::gallery
