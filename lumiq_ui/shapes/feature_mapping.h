#pragma once

#include "lumiq_ui/shapes/float_mapping.h"
#include "lumiq_ui/shapes/polygon_measure.h"

#include <vector>

namespace lumiq::shapes {

// Pairs the corners of two outlines so that each corner travels to the nearest corner of the
// same convexity without pairings crossing, and turns the pairs into a progress mapping.
[[nodiscard]] DoubleMapper matchCorners(const std::vector<ProgressableFeature>& start,
                                        const std::vector<ProgressableFeature>& end);

} // namespace lumiq::shapes
