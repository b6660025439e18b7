#pragma once

#include "toolkit/widgets/component.h"

namespace lumiq::gallery {

// A kit page under its floating bar, and the same scaffold inside a bottom sheet and a form
// sheet, where the bar becomes the sheet's compact tool bar.
[[nodiscard]] toolkit::ComponentPtr scaffoldScene();
// App bars: with a leading button, a title and actions; with a centred title; compact; with an
// overlong title.
[[nodiscard]] toolkit::ComponentPtr appBarScene();

// Bottom navigation bars of four destinations, the second selected, and of three, the last
// selected, over a bottom safe-area inset.
[[nodiscard]] toolkit::ComponentPtr navigationBarScene();

} // namespace lumiq::gallery
