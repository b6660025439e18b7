#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::general {

// The pencil of a row's edit button.
[[nodiscard]] const lumiq::GlyphPtr& editEntryGlyph();

} // namespace views::general
