#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The settings page's row icons, outlined on the 24 × 24 grid.
[[nodiscard]] const lumiq::GlyphPtr& xbRequestsGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbConnectionsGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbResourcesGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbThemeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbBackupGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbGeneralGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbAdvancedGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbPrivacyGlyph();

} // namespace xbpanel
