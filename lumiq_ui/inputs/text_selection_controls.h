#pragma once

#include "lumiq_ui/theme/target_platform.h"

#include "toolkit/widgets/text_selection_controls.h"

#include <memory>

namespace lumiq {

// The kit's handles on a touch platform: a knob on a stem in the primary colour, hanging above
// a selection's start and below its end; a caret gets none.
[[nodiscard]] std::shared_ptr<const toolkit::TextSelectionControls> touchTextSelectionControls();
// Pointer platforms select with the mouse: their handles are empty and take no space.
[[nodiscard]] std::shared_ptr<const toolkit::TextSelectionControls> pointerTextSelectionControls();
// Touch controls for Android, iOS and Fuchsia, pointer controls for the desktops.
[[nodiscard]] std::shared_ptr<const toolkit::TextSelectionControls>
textSelectionControlsFor(TargetPlatform platform);

} // namespace lumiq
