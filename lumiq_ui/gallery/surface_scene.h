#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// Nested surface levels, elevated layers and focus rings.
[[nodiscard]] toolkit::ComponentPtr surfaceScene();

} // namespace lumiq::gallery
