#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The tutorial pages' icons, outlined on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbArticleGlyph();
[[nodiscard]] lumiq::GlyphPtr xbBookGlyph();
[[nodiscard]] lumiq::GlyphPtr xbImageGlyph();
[[nodiscard]] lumiq::GlyphPtr xbBrokenImageGlyph();

} // namespace xbpanel
