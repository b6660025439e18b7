#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::profiles {

// The glyphs of the rule list's menus.
[[nodiscard]] const lumiq::GlyphPtr& copyRuleGlyph();
[[nodiscard]] const lumiq::GlyphPtr& quickActionsGlyph();

} // namespace views::profiles
