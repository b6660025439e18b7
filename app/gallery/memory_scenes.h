#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The memory card at the three densities, with the core running and stopped, beside the memory
// sheet with the core's figures and without them.
[[nodiscard]] toolkit::ComponentPtr memoryScene();
inline constexpr QSizeF kMemorySceneSize{32 + 340 + 24 + 420 + 24 + 420, 32 + 720};

} // namespace ui::gallery
