#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The glyphs of the panel's page frame and feedback, on the kit's 24-unit square.
// A cloud struck through: a page that could not load.
[[nodiscard]] lumiq::GlyphPtr xbCloudOffGlyph();
// A circular arrow: try again.
[[nodiscard]] lumiq::GlyphPtr xbRefreshGlyph();
// A rounded "i" in a circle: the toast's default.
[[nodiscard]] lumiq::GlyphPtr xbInfoGlyph();
// An hourglass with its sand run down: the toast of something still under way.
[[nodiscard]] lumiq::GlyphPtr xbHourglassGlyph();
// A triangle with "!": warnings and destructive questions.
[[nodiscard]] lumiq::GlyphPtr xbWarningGlyph();

} // namespace xbpanel
