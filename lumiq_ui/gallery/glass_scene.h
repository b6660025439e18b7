#pragma once

#include "lumiq_ui/glass/liquid_glass_quality.h"

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// Glass at one quality over stripes: a pane with no host (its body alone), chrome and dock panes
// over the stripes, a dock pane over a chrome pane, and a pane over a veil of half strength.
[[nodiscard]] toolkit::ComponentPtr glassScene(LiquidGlassQuality quality);

} // namespace lumiq::gallery
