#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The icons of the about page's check results, drawn once on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbAboutUpToDateGlyph();
[[nodiscard]] lumiq::GlyphPtr xbAboutCheckFailedGlyph();

} // namespace xbpanel
