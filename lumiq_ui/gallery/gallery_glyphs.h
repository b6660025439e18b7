#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace lumiq::gallery {

// The few line glyphs the scenes put on bars and menu rows, built once.
[[nodiscard]] GlyphPtr plusGlyph();
[[nodiscard]] GlyphPtr searchGlyph();
[[nodiscard]] GlyphPtr binGlyph();
[[nodiscard]] GlyphPtr backGlyph();

} // namespace lumiq::gallery
