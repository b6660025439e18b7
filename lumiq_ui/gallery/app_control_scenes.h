#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// The application's small controls: page titles that drop a menu, regular and dense; a
// connected button group with its middle segment selected and a segment alone; and a completion
// popup's rows, the second selected, the last too narrow for its detail.
[[nodiscard]] toolkit::ComponentPtr appControlsScene();

} // namespace lumiq::gallery
