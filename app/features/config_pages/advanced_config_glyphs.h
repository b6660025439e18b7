#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace features::config_pages {

// The leading glyphs of the advanced configuration page's rows.
[[nodiscard]] const lumiq::GlyphPtr& networkGlyph();
[[nodiscard]] const lumiq::GlyphPtr& dnsGlyph();
[[nodiscard]] const lumiq::GlyphPtr& addedRulesGlyph();
[[nodiscard]] const lumiq::GlyphPtr& scriptGlyph();
[[nodiscard]] const lumiq::GlyphPtr& customProxiesGlyph();
[[nodiscard]] const lumiq::GlyphPtr& ruleProvidersGlyph();
[[nodiscard]] const lumiq::GlyphPtr& filtersGlyph();
[[nodiscard]] const lumiq::GlyphPtr& iconSetsGlyph();

} // namespace features::config_pages
