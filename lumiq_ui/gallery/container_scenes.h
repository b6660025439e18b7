#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// A phone-sized settings page whose font row is an open container: tapping the row grows its
// rounded surface into the font page.
[[nodiscard]] toolkit::ComponentPtr openContainerScene();
// Taps the font row.
void openFontRow(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
