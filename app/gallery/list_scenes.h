#pragma once

#include "toolkit/widgets/component.h"

namespace ui::gallery {

// The list row of every kind (plain, open, options, input and switch) on its own and in a
// titled section with a footer, on the wide layout.
[[nodiscard]] toolkit::ComponentPtr listItemsScene();

} // namespace ui::gallery
