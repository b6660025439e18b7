/*
 * Describes the icons of the connection views as lists of lines, boxes and circles. Each function
 * builds its glyph on the first call, in a local static, and hands out that same object from then
 * on, so a returned reference stays valid until the program ends. The y axis points down: the
 * upload arrow has its tip at 4, the download arrow at 20.
 */
#include "app/features/connection/views/connection_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace features::connection {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphPtr;
using lumiq::GlyphRole;

} // namespace

const GlyphPtr& uploadGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{12, 20}, {12, 4}}),
                 polyline(GlyphRole::Line, {{5.5, 10.5}, {12, 4, 1}, {18.5, 10.5}})});
    return glyph;
}

const GlyphPtr& downloadGlyph()
{
    // The upload arrow mirrored about y = 12, so 10.5 becomes 13.5.
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{12, 4}, {12, 20}}),
                 polyline(GlyphRole::Line, {{5.5, 13.5}, {12, 20, 1}, {18.5, 13.5}})});
    return glyph;
}

const GlyphPtr& copyGlyph()
{
    // The rear sheet is just its left and top edges, left open where the front sheet covers it.
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 8.5, 7.5, 20.5, 21, 2.5),
                 polyline(GlyphRole::Line, {{4, 16.5, 0}, {4, 3, 2.5}, {16, 3, 0}})});
    return glyph;
}

const GlyphPtr& closeConnectionGlyph()
{
    // The stroke ends on the rim: 6.4 units from the center on both axes is about 9.05 away,
    // against a radius of 9.
    static const GlyphPtr glyph = glyphOf({circle(GlyphRole::Body, 12, 12, 9),
                                           polyline(GlyphRole::Line, {{5.6, 5.6}, {18.4, 18.4}})});
    return glyph;
}

const GlyphPtr& linkGlyph()
{
    // The two hooks are half-turns of each other about (12, 12): (11, 7.5) matches (13, 16.5).
    // Moving a point in one means moving its partner.
    static const GlyphPtr glyph = glyphOf(
        {polyline(GlyphRole::Line, {{10.5, 13.5}, {13.5, 10.5}}),
         polyline(GlyphRole::Line, {{11, 7.5, 0}, {13.5, 5, 3.5}, {19, 10.5, 3.5}, {16.5, 13, 0}}),
         polyline(GlyphRole::Line,
                  {{13, 16.5, 0}, {10.5, 19, 3.5}, {5, 13.5, 3.5}, {7.5, 11, 0}})});
    return glyph;
}

const GlyphPtr& codeGlyph()
{
    // The brackets mirror each other about x = 12, as 2.5 and 21.5 do.
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{8, 6.5}, {2.5, 12, 1}, {8, 17.5}}),
                 polyline(GlyphRole::Line, {{16, 6.5}, {21.5, 12, 1}, {16, 17.5}}),
                 polyline(GlyphRole::Line, {{13.5, 4.5}, {10.5, 19.5}})});
    return glyph;
}

const GlyphPtr& exportGlyph()
{
    // The box is open at the top between x = 8 and 16, which leaves room for the arrow shaft at
    // 12.
    static const GlyphPtr glyph = glyphOf(
        {polyline(GlyphRole::Line,
                  {{8, 9, 0}, {4.5, 9, 2}, {4.5, 21, 2}, {19.5, 21, 2}, {19.5, 9, 2}, {16, 9, 0}}),
         polyline(GlyphRole::Line, {{12, 14}, {12, 2.5}}),
         polyline(GlyphRole::Line, {{8, 6.5}, {12, 2.5, 1}, {16, 6.5}})});
    return glyph;
}

const GlyphPtr& mapLocalGlyph()
{
    // The lower arrow is the upper one turned by half about the center: (19.5, 8) becomes (4.5,
    // 16).
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{4, 8}, {19, 8}}),
                 polyline(GlyphRole::Line, {{15, 4}, {19.5, 8, 1}, {15, 12}}),
                 polyline(GlyphRole::Line, {{20, 16}, {5, 16}}),
                 polyline(GlyphRole::Line, {{9, 12}, {4.5, 16, 1}, {9, 20}})});
    return glyph;
}

const GlyphPtr& plusGlyph()
{
    static const GlyphPtr glyph = glyphOf({polyline(GlyphRole::Line, {{12, 5}, {12, 19}}),
                                           polyline(GlyphRole::Line, {{5, 12}, {19, 12}})});
    return glyph;
}

} // namespace features::connection
