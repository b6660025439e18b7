#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/component.h"

#include <vector>

namespace lumiq::gallery {

// The sample glyphs, one of each kind of shape and role.
[[nodiscard]] const std::vector<GlyphPtr>& sampleGlyphs();

// Each sample glyph at fills 0, 0.5, 0.75 and 1, in the scheme's on-surface colour, with the
// selection check below them.
[[nodiscard]] toolkit::ComponentPtr glyphScene();

} // namespace lumiq::gallery
