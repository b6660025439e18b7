#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Three dialog cards: two actions in a row, stacked actions, and a destructive confirmation.
[[nodiscard]] toolkit::ComponentPtr alertScene();
// A banner of every level, and one whose text runs past six lines.
[[nodiscard]] toolkit::ComponentPtr bannerScene();
// Buttons with tooltips, one near each edge of the scene.
[[nodiscard]] toolkit::ComponentPtr tooltipScene();
// Rests the mouse on the tooltip scene's lower button.
void hoverTooltip(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
