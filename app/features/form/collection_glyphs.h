#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace features::form {

// The glyphs of the collection editors' bars and menus.
[[nodiscard]] const lumiq::GlyphPtr& addEntryGlyph();
[[nodiscard]] const lumiq::GlyphPtr& addMenuGlyph();
[[nodiscard]] const lumiq::GlyphPtr& quickEditGlyph();
// The ready-made entries a list offers.
[[nodiscard]] const lumiq::GlyphPtr& quickActionsGlyph();
[[nodiscard]] const lumiq::GlyphPtr& deleteSelectedGlyph();
[[nodiscard]] const lumiq::GlyphPtr& selectAllGlyph();
[[nodiscard]] const lumiq::GlyphPtr& resetChangesGlyph();

} // namespace features::form
