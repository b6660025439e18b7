#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// The thirteen entries of the type scale, each plain and emphasized.
[[nodiscard]] toolkit::ComponentPtr typographyScene();

} // namespace lumiq::gallery
