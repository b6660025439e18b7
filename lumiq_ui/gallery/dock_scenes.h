#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Navigation docks of three, four and five destinations over a page, flat on the left and in
// glass on the right, and a four-destination dock whose lens a finger holds lifted over the
// last item.
[[nodiscard]] toolkit::ComponentPtr dockScene();
// Presses and holds the two lifted docks.
void liftDockLenses(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
