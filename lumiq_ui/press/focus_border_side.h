#pragma once

#include "toolkit/painting/border_side.h"

namespace lumiq {

struct ColorScheme;

enum class RingStandsOff { No, Yes };

// The kit's focus ring: the primary colour, 2 wide, drawn inside the shape's edge or standing
// off it with its centre line 2 outside (a 1 px gap between shape and ring).
[[nodiscard]] toolkit::BorderSide focusBorderSide(const ColorScheme& scheme,
                                                  RingStandsOff standsOff = RingStandsOff::No);

} // namespace lumiq
