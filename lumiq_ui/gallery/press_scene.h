#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// An ink surface, a tint surface and a press region side by side.
[[nodiscard]] toolkit::ComponentPtr pressScene();
// Presses all three at the start: the ink with the mouse, the others with a finger each.
void pressAll(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
