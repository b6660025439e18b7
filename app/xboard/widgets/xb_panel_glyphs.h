#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The chevron that ends a list row leading on, made once.
[[nodiscard]] const lumiq::GlyphPtr& xbChevronRightGlyph();

} // namespace xbpanel
