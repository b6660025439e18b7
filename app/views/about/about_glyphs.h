#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::about {

// The about page's glyphs on the kit's 24-unit square; each is made once and shared.
[[nodiscard]] const lumiq::GlyphPtr& codeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& chipGlyph();
[[nodiscard]] const lumiq::GlyphPtr& paperPlaneGlyph();
[[nodiscard]] const lumiq::GlyphPtr& openExternallyGlyph();
[[nodiscard]] const lumiq::GlyphPtr& refreshGlyph();

} // namespace views::about
