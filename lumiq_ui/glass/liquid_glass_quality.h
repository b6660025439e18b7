#pragma once

namespace lumiq {

// How much of the glass an application can afford: at `Standard` a pane gets one blurred capture
// and no outward reach, at `Ultra` a sharp capture and a more blurred haze where its style asks.
enum class LiquidGlassQuality { Standard, Ultra };

} // namespace lumiq
