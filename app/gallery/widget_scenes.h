#pragma once

#include "toolkit/widgets/component.h"

namespace ui::gallery {

// The colour picker: the whole picker on its grid with the hex field under it, the spectrum
// with its marker and the sliders on a dark colour.
[[nodiscard]] toolkit::ComponentPtr paletteScene();

// A link as a QR code beside a text too long for any symbol, shown as text.
[[nodiscard]] toolkit::ComponentPtr qrScene();

} // namespace ui::gallery
