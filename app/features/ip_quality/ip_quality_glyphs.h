#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace ip_quality {

// An arrow turning back on itself: look the address up again.
[[nodiscard]] const lumiq::GlyphPtr& checkAgainGlyph();

} // namespace ip_quality
