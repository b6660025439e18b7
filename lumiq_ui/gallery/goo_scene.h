#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// Goo bodies: panes 3 and 5 apart, a lifted pair that reaches further, tonal buttons melting
// into a field, and a box growing out of a pill.
[[nodiscard]] toolkit::ComponentPtr gooScene();

} // namespace lumiq::gallery
