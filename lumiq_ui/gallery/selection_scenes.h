#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Switches off, on, held pressed and disabled, and one that its owner toggles.
[[nodiscard]] toolkit::ComponentPtr switchScene();
// Holds the third switch down and taps the last one.
void pressAndToggleSwitches(toolkit::HeadlessView& view);
// Continuous, stepped, disabled and right-to-left sliders.
[[nodiscard]] toolkit::ComponentPtr sliderScene();
// Checkboxes, chips of every kind and segmented controls.
[[nodiscard]] toolkit::ComponentPtr checksChipsScene();
// The catalogue's shapes as badges: plain, turned, bordered and holding a glyph.
[[nodiscard]] toolkit::ComponentPtr shapeBadgeScene();

} // namespace lumiq::gallery
