#pragma once

#include "lumiq_ui/icons/glyph.h"

namespace views::dashboard {

// The dashboard's own glyphs on the kit's 24-unit square; each is made once.
[[nodiscard]] const lumiq::GlyphPtr& pencilGlyph();
[[nodiscard]] const lumiq::GlyphPtr& statusGlyph();
[[nodiscard]] const lumiq::GlyphPtr& speedGaugeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& outboundModeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& shieldGlyph();
[[nodiscard]] const lumiq::GlyphPtr& takeoverGlyph();
[[nodiscard]] const lumiq::GlyphPtr& serviceStatusGlyph();
[[nodiscard]] const lumiq::GlyphPtr& profileGlyph();
[[nodiscard]] const lumiq::GlyphPtr& proxyGroupGlyph();
// Three linked nodes.
[[nodiscard]] const lumiq::GlyphPtr& linkedNodesGlyph();
[[nodiscard]] const lumiq::GlyphPtr& intranetGlyph();
[[nodiscard]] const lumiq::GlyphPtr& memoryGlyph();
[[nodiscard]] const lumiq::GlyphPtr& uploadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& downloadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& tableGlyph();
// The outbound modes.
[[nodiscard]] const lumiq::GlyphPtr& ruleModeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& globalModeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& directModeGlyph();
// A circular arrow: restarting.
[[nodiscard]] const lumiq::GlyphPtr& restartGlyph();
// The program's own update: on its way, then ready to install.
[[nodiscard]] const lumiq::GlyphPtr& cloudDownloadGlyph();
[[nodiscard]] const lumiq::GlyphPtr& checkCircleGlyph();
// The editor's round buttons: add a kind, remove a card.
[[nodiscard]] const lumiq::GlyphPtr& plusGlyph();
[[nodiscard]] const lumiq::GlyphPtr& minusGlyph();
// The cross of a card's dismiss button.
[[nodiscard]] const lumiq::GlyphPtr& crossGlyph();
// Two sheets, one over the other.
[[nodiscard]] const lumiq::GlyphPtr& copyGlyph();
// Two arcs over a dot: the local network.
[[nodiscard]] const lumiq::GlyphPtr& wirelessGlyph();
// The same, struck through: the proxy is suspended on this network.
[[nodiscard]] const lumiq::GlyphPtr& signalOffGlyph();
// A globe: an exit address of no known country.
[[nodiscard]] const lumiq::GlyphPtr& globeGlyph();
[[nodiscard]] const lumiq::GlyphPtr& boltGlyph();
// Three sliders: managing a list's entries.
[[nodiscard]] const lumiq::GlyphPtr& slidersGlyph();
// An open eye: a look at something that is not changed there.
[[nodiscard]] const lumiq::GlyphPtr& eyeGlyph();
// Two arrows passing each other: changing one thing for another.
[[nodiscard]] const lumiq::GlyphPtr& swapGlyph();

} // namespace views::dashboard
