#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// Grouped rows of one and of three under a header, a footer, a checkbox row and a lifted row.
[[nodiscard]] toolkit::ComponentPtr groupedListScene();
// A group whose hairlines fall on the device pixel grid at every ratio.
[[nodiscard]] toolkit::ComponentPtr hairlineScene();
// A header with resize handles over rows of fixed, flexible and end-aligned columns.
[[nodiscard]] toolkit::ComponentPtr tableScene();
// Selection badges of 24 and 22, filled and tonal, each beside the row title it marks.
[[nodiscard]] toolkit::ComponentPtr selectionBadgeScene();

} // namespace lumiq::gallery
