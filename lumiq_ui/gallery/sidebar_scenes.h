#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Windows with the navigation sidebar beside a page: collapsed, halfway open, expanded, and
// collapsed with its expanded copy floating over the page.
[[nodiscard]] toolkit::ComponentPtr sidebarScene();
// Opens the floating copy in the last window by a touch on its toggle.
void openFloatingSidebar(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
