#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace init_error {

// The error screen's glyphs on the kit's 24-unit square; each is made once and shared.
[[nodiscard]] const lumiq::GlyphPtr& warningGlyph();
[[nodiscard]] const lumiq::GlyphPtr& broomGlyph();
[[nodiscard]] const lumiq::GlyphPtr& copyGlyph();

} // namespace init_error
