/*
 * Builds the two menu glyphs from polylines on first call and hands out the same shared object by
 * reference from then on.
 */
#include "app/widgets/records/record_filter_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace widgets {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

} // namespace

const GlyphPtr& filterGlyph()
{
    // The lines are centred on x = 12 and span 18, 12 and 5 units.
    static const GlyphPtr glyph = glyphOf({polyline(GlyphRole::Line, {{3, 6}, {21, 6}}),
                                           polyline(GlyphRole::Line, {{6, 12}, {18, 12}}),
                                           polyline(GlyphRole::Line, {{9.5, 18}, {14.5, 18}})});
    return glyph;
}

const GlyphPtr& groupByGlyph()
{
    // The open lines repeat the closed body's lower edge, shifted down by 4.5 and 8.5.
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Body, {{12, 3, 1}, {21.5, 8, 1}, {12, 13, 1}, {2.5, 8, 1}},
                          GlyphClosure::Closed),
                 polyline(GlyphRole::Line, {{2.5, 12.5}, {12, 17.5, 1}, {21.5, 12.5}}),
                 polyline(GlyphRole::Line, {{2.5, 16.5}, {12, 21.5, 1}, {21.5, 16.5}})});
    return glyph;
}

} // namespace widgets
