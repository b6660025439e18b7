#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The search layers with glass on, over coloured rows that show through them: the open bar
// search of a wide page and the docked search bar of a bottom sheet.
[[nodiscard]] toolkit::ComponentPtr searchGlassScene();
// Opens the wide page's bar search with a query in it.
void openGlassSearch(toolkit::HeadlessView& view);

} // namespace ui::gallery
