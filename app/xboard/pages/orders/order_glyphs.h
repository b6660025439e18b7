#pragma once

#include "app/xboard/view_models/order_texts.h"

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The icons of the order views, drawn once on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbOrderGlyph(XbOrderGlyph glyph);
[[nodiscard]] lumiq::GlyphPtr xbCopyGlyph();
[[nodiscard]] lumiq::GlyphPtr xbPaymentGlyph();
[[nodiscard]] lumiq::GlyphPtr xbCloseGlyph();
[[nodiscard]] lumiq::GlyphPtr xbRadioGlyph();

} // namespace xbpanel
