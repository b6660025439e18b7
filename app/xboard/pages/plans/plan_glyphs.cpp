#include "app/xboard/pages/plans/plan_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

lumiq::GlyphPtr xbTicketGlyph()
{
    using lumiq::GlyphRole;
    namespace shapes = lumiq::glyph_shapes;
    // A ticket notched on both sides, with its tear line of dashes.
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::path(GlyphRole::Body, "M3 7.5a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2V10a2 2 0 0 0 0 4v2.5"
                                      "a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V14a2 2 0 0 0 0-4Z"),
        shapes::line(GlyphRole::Detail, 13, 7.5, 13, 9),
        shapes::line(GlyphRole::Detail, 13, 11.25, 13, 12.75),
        shapes::line(GlyphRole::Detail, 13, 15, 13, 16.5),
    });
    return kGlyph;
}

} // namespace xbpanel
