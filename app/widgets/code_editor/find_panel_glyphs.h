#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace code_editor {

// The find panel's own glyphs on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr chevronUpGlyph();
[[nodiscard]] lumiq::GlyphPtr chevronDownFindGlyph();
// Two arrows passing each other: replacing.
[[nodiscard]] lumiq::GlyphPtr swapArrowsGlyph();
// A capital and a small letter: matching case.
[[nodiscard]] lumiq::GlyphPtr matchCaseGlyph();
// A dot and a star: a regular expression.
[[nodiscard]] lumiq::GlyphPtr regexGlyph();

} // namespace code_editor
