#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// A group of reorderable rows with trailing controls under a header; a tap on the header turns
// sort mode on (and off again).
[[nodiscard]] toolkit::ComponentPtr sortModeScene();

// Taps the header, which starts sort mode.
void enterSortMode(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
