#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The glyphs of the account sheets, on the kit's 24-unit square.
// A circle with "!": the sheet's error box.
[[nodiscard]] const lumiq::GlyphPtr& xbErrorOutlineGlyph();
// A circle with a check mark: a line re-check that found a working line.
[[nodiscard]] const lumiq::GlyphPtr& xbCheckCircleGlyph();

} // namespace xbpanel
