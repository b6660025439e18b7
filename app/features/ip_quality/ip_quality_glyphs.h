#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace features::ip_quality {

// An arrow turning back on itself: look the address up again.
[[nodiscard]] const lumiq::GlyphPtr& checkAgainGlyph();

} // namespace features::ip_quality
