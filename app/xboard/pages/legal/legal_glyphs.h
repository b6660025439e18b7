#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The icons of the legal pages and the rows that lead to them, drawn once on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbGavelGlyph();
[[nodiscard]] lumiq::GlyphPtr xbDocumentGlyph();
[[nodiscard]] lumiq::GlyphPtr xbShieldGlyph();
[[nodiscard]] lumiq::GlyphPtr xbClockGlyph();

} // namespace xbpanel
