#pragma once

#include "app/enum/app_state_enums.h"

#include "lumiq_ui/icons/glyph.h"

namespace views::navigation {

// The glyph of a section in the dock, the bar and the sidebar; each is made once and shared.
[[nodiscard]] const lumiq::GlyphPtr& sectionGlyph(models::PageLabel label);

} // namespace views::navigation
