#pragma once

#include "toolkit/widgets/component.h"

#include <chrono>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The bar search of four pages, one for each way a closing search returns: a lone button on a
// compact page (droplet), the same beside a back button (pinch), a lone button on a wide page
// (morph), and a search button leading a group (group).
[[nodiscard]] toolkit::ComponentPtr searchMorphScene();
// Opens every search, lets it settle and closes it again at kSearchMorphClose.
void openAndCloseSearches(toolkit::HeadlessView& view);
inline constexpr int kSearchMorphClose = 1200;

// Bars with actions: grouped, overflowing into More, with selection buttons, loading, in sort
// mode, and with a title that opens a menu.
[[nodiscard]] toolkit::ComponentPtr actionsScene();

} // namespace ui::gallery
