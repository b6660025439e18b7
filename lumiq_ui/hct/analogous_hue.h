#pragma once

#include "lumiq_ui/hct/hct.h"

namespace lumiq {

// The colour one sixth of the way round the colour wheel from `source`, measured in steps of
// relative colour temperature rather than in degrees: the tertiary accent of content schemes.
[[nodiscard]] Hct analogousHue(const Hct& source);

// The colour of the opposite relative temperature to `source` (warmest ↔ coldest), found on
// the arc of hues from the warmest to the coldest colour that does not hold `source`: the
// tertiary accent of fidelity schemes.
[[nodiscard]] Hct complementHue(const Hct& source);

// −0.5 + 0.02 × C^1.07 × cos(h − 50°), from the colour's L*a*b* chroma C and hue h.
[[nodiscard]] double rawTemperature(const Hct& colour);

} // namespace lumiq
