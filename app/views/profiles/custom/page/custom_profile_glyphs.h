#pragma once

#include "lumiq_ui/icons/glyph.h"

// The section glyphs of the custom profile page and its More page that no other page shows.
namespace views::profiles {

[[nodiscard]] const lumiq::GlyphPtr& moreSectionsGlyph();
[[nodiscard]] const lumiq::GlyphPtr& dialerProxyGlyph();
[[nodiscard]] const lumiq::GlyphPtr& ntpGlyph();
[[nodiscard]] const lumiq::GlyphPtr& snifferGlyph();
[[nodiscard]] const lumiq::GlyphPtr& tunGlyph();

} // namespace views::profiles
