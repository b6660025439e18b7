/*
 * Declares one accessor for each glyph the page's buttons and menus can draw; each returns a const
 * reference to a glyph pointer, and dropping that result draws a compiler diagnostic because of
 * nodiscard.
 */
#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::profiles {

// The profiles page's own glyphs, on the kit's 24-unit grid.
[[nodiscard]] const lumiq::GlyphPtr& updateAllGlyph();
[[nodiscard]] const lumiq::GlyphPtr& sortProfilesGlyph();
[[nodiscard]] const lumiq::GlyphPtr& addCircleGlyph();
[[nodiscard]] const lumiq::GlyphPtr& addGlyph();
[[nodiscard]] const lumiq::GlyphPtr& qrGridGlyph();
[[nodiscard]] const lumiq::GlyphPtr& documentGlyph();
[[nodiscard]] const lumiq::GlyphPtr& cloudDownloadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& gridPlusGlyph();
[[nodiscard]] const lumiq::GlyphPtr& pencilGlyph();
[[nodiscard]] const lumiq::GlyphPtr& uploadGlyph();

} // namespace views::profiles
