#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::proxies {

// The proxies page's own glyphs on the kit's 24-unit square; each is made once.
// A lightning bolt: test the latency.
[[nodiscard]] const lumiq::GlyphPtr& delayTestGlyph();
// A clock: a test waiting for a free slot.
[[nodiscard]] const lumiq::GlyphPtr& queuedGlyph();
// A pin: the preferred proxy of an automatic group.
[[nodiscard]] const lumiq::GlyphPtr& preferredGlyph();
// A crosshair: scroll to the selected proxy.
[[nodiscard]] const lumiq::GlyphPtr& locateGlyph();
// Stacked layers: proxy groups.
[[nodiscard]] const lumiq::GlyphPtr& groupsGlyph();
// Overlapping panes: the page's style.
[[nodiscard]] const lumiq::GlyphPtr& styleGlyph();
// Bars of falling length: the sort order.
[[nodiscard]] const lumiq::GlyphPtr& sortGlyph();
// A grid: the columns.
[[nodiscard]] const lumiq::GlyphPtr& layoutGlyph();
// A card: the card size.
[[nodiscard]] const lumiq::GlyphPtr& cardSizeGlyph();
// A rounded square with a dot: the group icon's style.
[[nodiscard]] const lumiq::GlyphPtr& iconStyleGlyph();
// A circular arrow: fetching again.
[[nodiscard]] const lumiq::GlyphPtr& refreshGlyph();

} // namespace views::proxies
