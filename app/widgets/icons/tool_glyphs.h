#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace tools {

// The leading glyphs of the tools page's rows, on the kit's 24-unit square; each is made once
// and shared.
[[nodiscard]] const lumiq::GlyphPtr& languageGlyph();
[[nodiscard]] const lumiq::GlyphPtr& paintbrushGlyph();
[[nodiscard]] const lumiq::GlyphPtr& keyboardGlyph();
[[nodiscard]] const lumiq::GlyphPtr& cloudSyncGlyph();
[[nodiscard]] const lumiq::GlyphPtr& wrenchGlyph();
[[nodiscard]] const lumiq::GlyphPtr& gearGlyph();
[[nodiscard]] const lumiq::GlyphPtr& gavelGlyph();
[[nodiscard]] const lumiq::GlyphPtr& microchipGlyph();
[[nodiscard]] const lumiq::GlyphPtr& informationGlyph();

} // namespace tools
