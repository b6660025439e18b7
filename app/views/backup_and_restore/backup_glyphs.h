#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::backup_and_restore {

// The leading glyphs of the backup page's rows, on the kit's 24-unit square; each is made once
// and shared.
[[nodiscard]] const lumiq::GlyphPtr& unboundServerGlyph();
[[nodiscard]] const lumiq::GlyphPtr& serverGlyph();
[[nodiscard]] const lumiq::GlyphPtr& archiveFileGlyph();
[[nodiscard]] const lumiq::GlyphPtr& uploadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& downloadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& restoreStrategyGlyph();

} // namespace views::backup_and_restore
