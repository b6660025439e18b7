#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The speed cards over a minute of samples beside both forms of the outbound mode, Global
// chosen.
[[nodiscard]] toolkit::ComponentPtr speedModeScene();
inline constexpr QSizeF kSpeedModeSceneSize{32 + 1000, 32 + 520};

} // namespace ui::gallery
