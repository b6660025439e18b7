#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The icons of the welcome dialog's points, drawn once on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbWelcomeLockGlyph();
[[nodiscard]] lumiq::GlyphPtr xbGlobeGlyph();
[[nodiscard]] lumiq::GlyphPtr xbVerifiedUserGlyph();

} // namespace xbpanel
