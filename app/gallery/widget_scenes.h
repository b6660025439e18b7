#pragma once

#include "toolkit/widgets/component.h"

namespace ui::gallery {

// The colour picker: the whole picker on its grid with the hex field under it, the spectrum
// with its marker and the sliders on a dark colour.
[[nodiscard]] toolkit::ComponentPtr paletteScene();

// A link as a QR code beside a text too long for any symbol, shown as text.
[[nodiscard]] toolkit::ComponentPtr qrScene();

// Icons at two sizes: a raster image, a vector picture, group monograms (a Latin word after an
// emoji, Han text, a lone emoji) and the placeholder.
[[nodiscard]] toolkit::ComponentPtr iconsScene();

} // namespace ui::gallery
