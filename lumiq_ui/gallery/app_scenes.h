#pragma once

#include "toolkit/widgets/component.h"

namespace toolkit {
class HeadlessView;
}

namespace lumiq::gallery {

// Two windows rooted in the kit's application root, each a scaffold page on its home card:
// at the platform's text scale, and at a user's scale of 2 held to the application's 1.4.
[[nodiscard]] toolkit::ComponentPtr appRootScene();

// An application root whose theme flips to the other brightness when tapped, fading across.
[[nodiscard]] toolkit::ComponentPtr themeCrossFadeScene();
// Taps it at the start of the clock: the fade's first frame comes one frame interval later.
void flipTheme(toolkit::HeadlessView& view);

} // namespace lumiq::gallery
