#pragma once

#include "lumiq_ui/glass/glass_capture_entry.h"
#include "lumiq_ui/glass/liquid_glass_quality.h"

#include <vector>

namespace toolkit {
class ContainerLayer;
}

namespace lumiq {

// Every glass layer beneath the host, in paint order, with its matrix, its boundary and its
// ancestors; their captures are not worked out yet. At `Standard` quality a style with a haze
// or a reach becomes one plain capture at the blur its haze had; a pane with steady frost keeps
// its blur on screen however it is scaled.
[[nodiscard]] std::vector<GlassCaptureEntry> findGlassPanes(const toolkit::ContainerLayer& host,
                                                            LiquidGlassQuality quality);

// Puts each pane one level above the highest earlier pane its interest overlaps, so that it
// sees that pane's glass beneath it; a pane inside an isolating layer never sees panes outside
// it, and panes of one group never see each other. Returns the number of levels.
int assignGlassDepths(std::vector<GlassCaptureEntry>& panes);

} // namespace lumiq
