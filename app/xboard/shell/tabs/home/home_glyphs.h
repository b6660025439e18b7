/*
 * Declares the accessors for the Home tab's icons; each returns a reference to a pointer held in a
 * function-local static, so a caller may keep the reference or copy the pointer without building
 * anything.
 */
#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace xbpanel {

// The Home tab's icons, each made once.
[[nodiscard]] const lumiq::GlyphPtr& homePowerGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeShieldGlyph();
// The shield of homeShieldGlyph with a tick over it.
[[nodiscard]] const lumiq::GlyphPtr& homeVerifiedGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homePauseGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeLockGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homePersonGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeArrowDownGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeArrowUpGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homePingGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeBoltGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeGlobeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeLanGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeTuneGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeShuffleGlyph();
// Shares its disc of radius 9 with the pause, globe, clock and error icons.
[[nodiscard]] const lumiq::GlyphPtr& homeHelpGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeClockGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeErrorGlyph();
[[nodiscard]] const lumiq::GlyphPtr& homeDataUsageGlyph();

} // namespace xbpanel
