#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Tonal buttons of every size, labelled tonal buttons, button groups and a more-action row.
[[nodiscard]] toolkit::ComponentPtr tonalScene();
// Hovers the first button of the tonal scene's group, then moves on to the second at 500 ms.
void hoverAcrossGroup(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
