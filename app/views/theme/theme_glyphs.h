#pragma once

#include "lumiq_ui/icons/glyph.h"

// The glyphs of the theme page's section headers and its reset button.
namespace views::theme {

[[nodiscard]] const lumiq::GlyphPtr& themeModeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& pureBlackGlyph();
[[nodiscard]] const lumiq::GlyphPtr& themeColorGlyph();
[[nodiscard]] const lumiq::GlyphPtr& bottomBarGlyph();
[[nodiscard]] const lumiq::GlyphPtr& tabAnimationGlyph();
[[nodiscard]] const lumiq::GlyphPtr& liquidGlassGlyph();
[[nodiscard]] const lumiq::GlyphPtr& sidebarGlyph();
[[nodiscard]] const lumiq::GlyphPtr& fontFamilyGlyph();
[[nodiscard]] const lumiq::GlyphPtr& textScaleGlyph();
[[nodiscard]] const lumiq::GlyphPtr& resetGlyph();
[[nodiscard]] const lumiq::GlyphPtr& plusGlyph();

} // namespace views::theme
