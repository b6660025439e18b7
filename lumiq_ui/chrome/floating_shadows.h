#pragma once

#include "toolkit/painting/box_shadow.h"

#include <vector>

namespace lumiq {

struct ColorScheme;

// The pair of soft shadows under floating chrome (the dock, a docked search bar), three times
// as strong on a dark scheme.
[[nodiscard]] std::vector<toolkit::BoxShadow> floatingShadows(const ColorScheme& scheme);
// The shadow of a lifted lens at lift t (clamped to [0, 1]).
[[nodiscard]] std::vector<toolkit::BoxShadow> lensShadows(const ColorScheme& scheme, double t);

} // namespace lumiq
