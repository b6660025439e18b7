#pragma once

#include "lumiq_ui/icons/glyph.h"

// The glyphs of a record view's overflow menu, on the kit's 24-unit square.
namespace widgets {

// Three lines of decreasing length.
[[nodiscard]] const lumiq::GlyphPtr& filterGlyph();
// Stacked layers.
[[nodiscard]] const lumiq::GlyphPtr& groupByGlyph();

} // namespace widgets
