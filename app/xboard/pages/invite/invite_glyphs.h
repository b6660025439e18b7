#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The icons of the invite and commission views, drawn once on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbReceiptGlyph();
[[nodiscard]] lumiq::GlyphPtr xbRedeemGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLinkGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLinkOffGlyph();
[[nodiscard]] lumiq::GlyphPtr xbArrowForwardGlyph();
[[nodiscard]] lumiq::GlyphPtr xbSwapGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLockGlyph();
[[nodiscard]] lumiq::GlyphPtr xbHelpGlyph();

} // namespace xbpanel
