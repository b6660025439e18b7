#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The Mine tab's icons, outlined on the 24 × 24 grid.
[[nodiscard]] lumiq::GlyphPtr xbMenuBookGlyph();
[[nodiscard]] lumiq::GlyphPtr xbSupportAgentGlyph();
[[nodiscard]] lumiq::GlyphPtr xbShareGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLogoutGlyph();
[[nodiscard]] lumiq::GlyphPtr xbLoginGlyph();
[[nodiscard]] lumiq::GlyphPtr xbEventGlyph();
[[nodiscard]] lumiq::GlyphPtr xbAutorenewGlyph();

} // namespace xbpanel
