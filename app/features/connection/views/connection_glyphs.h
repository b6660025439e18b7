#pragma once

#include "lumiq_ui/icons/glyph.h"

// The glyphs of the connection views, on the kit's 24-unit square.
namespace features::connection {

// Rates: an arrow up for upload, down for download.
[[nodiscard]] const lumiq::GlyphPtr& uploadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& downloadGlyph();
// Two overlapping sheets.
[[nodiscard]] const lumiq::GlyphPtr& copyGlyph();
// A circle struck through: ends a connection, and rejects a request.
[[nodiscard]] const lumiq::GlyphPtr& closeConnectionGlyph();
// The menu of an intercepted exchange: a chain link, code brackets, a box with an arrow out of
// it, two opposed arrows (a request answered locally) and a plus.
[[nodiscard]] const lumiq::GlyphPtr& linkGlyph();
[[nodiscard]] const lumiq::GlyphPtr& codeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& exportGlyph();
[[nodiscard]] const lumiq::GlyphPtr& mapLocalGlyph();
[[nodiscard]] const lumiq::GlyphPtr& plusGlyph();

} // namespace features::connection
