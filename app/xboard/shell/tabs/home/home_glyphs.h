#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The Home tab's icons, each made once.
[[nodiscard]] const lumiq::GlyphPtr& homePowerGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeShieldGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeVerifiedGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homePauseGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeLockGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homePersonGlyph();

} // namespace xbpanel
