#pragma once

#include "lumiq_ui/hct/hct.h"

namespace lumiq {

// The colour one sixth of the way round the colour wheel from `source`, measured in steps of
// relative colour temperature rather than in degrees: the tertiary accent of content schemes.
[[nodiscard]] Hct analogousHue(const Hct& source);

// −0.5 + 0.02 × C^1.07 × cos(h − 50°), from the colour's L*a*b* chroma C and hue h.
[[nodiscard]] double rawTemperature(const Hct& colour);

} // namespace lumiq
