#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The icons of the invite and commission views, drawn once on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbReceiptGlyph();
[[nodiscard]] lumiq::GlyphPtr xbRedeemGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLinkGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLinkOffGlyph();

} // namespace xbpanel
