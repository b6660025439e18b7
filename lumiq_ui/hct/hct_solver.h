#pragma once

#include "lumiq_ui/hct/argb.h"

namespace lumiq::hct_solver {

// The opaque colour with the given hue and tone and the chroma closest to the request that the
// sRGB gamut allows: Newton iteration on J first, bisection of the gamut's critical planes
// when that fails. Greys come straight from the tone.
[[nodiscard]] Argb solveToInt(double hueDegrees, double chroma, double lstar);

} // namespace lumiq::hct_solver
