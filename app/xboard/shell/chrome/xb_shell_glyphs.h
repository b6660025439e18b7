#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The glyphs of the shell's navigation, on the kit's 24-unit square. Each reads as the outlined
// icon at fill 0 and as the filled one at fill 1, so an entry's two looks are one glyph.
[[nodiscard]] const lumiq::GlyphPtr& xbHomeGlyph();
// A globe with its meridian and two parallels: the Nodes tab.
[[nodiscard]] const lumiq::GlyphPtr& xbPublicGlyph();
[[nodiscard]] const lumiq::GlyphPtr& xbPersonGlyph();
// A cog with six teeth around a hole.
[[nodiscard]] const lumiq::GlyphPtr& xbSettingsGlyph();

} // namespace xbpanel
