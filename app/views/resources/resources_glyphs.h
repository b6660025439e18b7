#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::resources {

// Two arrows chasing each other round: updating a resource.
[[nodiscard]] const lumiq::GlyphPtr& syncGlyph();
[[nodiscard]] const lumiq::GlyphPtr& editGlyph();
[[nodiscard]] const lumiq::GlyphPtr& copyLinkGlyph();

} // namespace views::resources
