#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The Nodes tab's own glyphs on the kit's 24-unit square; each is made once.
// A lightning bolt: measure the latency.
[[nodiscard]] const lumiq::GlyphPtr& xbBoltGlyph();
// A shopping cart: buy or change a plan.
[[nodiscard]] const lumiq::GlyphPtr& xbCartGlyph();

} // namespace xbpanel
