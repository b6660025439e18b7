#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The renewal card's ticket, on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbTicketGlyph();

} // namespace xbpanel
