#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace custom_rules {

// The glyphs of the rule list's menus.
[[nodiscard]] const lumiq::GlyphPtr& copyRuleGlyph();
[[nodiscard]] const lumiq::GlyphPtr& quickActionsGlyph();

} // namespace custom_rules
