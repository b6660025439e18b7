/*
 * Builds the chevron glyph from one three-point line on first use and returns that same shared
 * glyph on later calls.
 */
#include "app/xboard/widgets/xb_panel_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

const lumiq::GlyphPtr& xbChevronRightGlyph()
{
    static const lumiq::GlyphPtr glyph = lumiq::glyph_shapes::glyphOf(
        {lumiq::glyph_shapes::polyline(lumiq::GlyphRole::Line,
                                       {{9.5, 6}, {15.5, 12, 0.5}, {9.5, 18}})},
        true);
    return glyph;
}

} // namespace xbpanel
