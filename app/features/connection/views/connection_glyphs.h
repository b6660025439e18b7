#pragma once

#include "lumiq_ui/icons/glyph.h"

// The glyphs of the connection views, on the kit's 24-unit square.
namespace connection {

// Rates: an arrow up for upload, down for download.
[[nodiscard]] const lumiq::GlyphPtr& uploadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& downloadGlyph();
// Two overlapping sheets.
[[nodiscard]] const lumiq::GlyphPtr& copyGlyph();
// A circle struck through: ends a connection.
[[nodiscard]] const lumiq::GlyphPtr& closeConnectionGlyph();

} // namespace connection
