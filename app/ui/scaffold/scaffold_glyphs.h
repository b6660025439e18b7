#pragma once

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/theme/target_platform.h"

namespace ui {

// The glyphs the page frame draws itself, on the kit's 24-unit square.
[[nodiscard]] lumiq::GlyphPtr searchGlyph();
// The ✕ of close and cancel buttons.
[[nodiscard]] lumiq::GlyphPtr closeGlyph();
[[nodiscard]] lumiq::GlyphPtr sortGlyph();
// A chevron on Apple platforms, an arrow elsewhere.
[[nodiscard]] lumiq::GlyphPtr backGlyph(lumiq::TargetPlatform platform);
[[nodiscard]] lumiq::GlyphPtr titleMenuChevronGlyph();
// A vertical ellipsis.
[[nodiscard]] lumiq::GlyphPtr moreGlyph();

} // namespace ui
