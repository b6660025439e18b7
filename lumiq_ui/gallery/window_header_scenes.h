#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// The window's header bar: over a page in its header layout, half transparent over a backdrop,
// under the start-up error theme; and the notes of a found update.
[[nodiscard]] toolkit::ComponentPtr windowHeaderScene();
// Rests the mouse on the first window's maximise button.
void hoverCaptionButton(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
