#pragma once

#include "toolkit/painting/border_radius.h"

#include <optional>

namespace lumiq {

// The corner radii of a bottom sheet on a display with the given corner radii (none or zero on
// a square display), at detachment t from 0 (full width, resting on the bottom edge) to 1
// (floating above it): the top corners follow the display's, capped at 38, or are 28 on a
// square display; the bottom corners grow from the display's own rounding towards 38 (28 on a
// square display) as the sheet lifts off the edge.
[[nodiscard]] toolkit::BorderRadius
sheetCorners(const std::optional<toolkit::BorderRadius>& displayCorners, double detachment);

} // namespace lumiq
