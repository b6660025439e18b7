#pragma once

#include "toolkit/widgets/component.h"

namespace ui::gallery {

// Pages in their frame: a wide page with its bar search, keywords and actions, the same page
// in the mobile layout, a bottom sheet with the docked search and a form sheet with its action
// row.
[[nodiscard]] toolkit::ComponentPtr frameScene();

} // namespace ui::gallery
