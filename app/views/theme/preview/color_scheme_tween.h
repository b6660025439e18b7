#pragma once

#include "lumiq_ui/hct/color_scheme.h"

namespace views::theme {

// Part of the way from one scheme to another: every colour role linearly, the brightness the
// start's below half way and the end's from there on. Equal ends give that scheme unchanged.
[[nodiscard]] lumiq::ColorScheme lerpColorScheme(const lumiq::ColorScheme& begin,
                                                 const lumiq::ColorScheme& end, double t);

} // namespace views::theme
