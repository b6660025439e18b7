/*
 * Draws the error screen's three glyphs from polylines, circles and boxes, each kept in a
 * function-local static that is built on first call.
 */
#include "app/pages/init_error/init_error_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace init_error {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

} // namespace

// The stroke ends at y 12.1 and the dot, centred at 16.2 with radius 1.4, begins at 14.8, which
// leaves a gap of 2.7.
const GlyphPtr& warningGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Body, {{12, 1.6, 3}, {21.9, 20.3, 2.5}, {2.1, 20.3, 2.5}},
                          GlyphClosure::Closed),
                 polyline(GlyphRole::Detail, {{12, 9}, {12, 12.1}}),
                 circle(GlyphRole::Detail, 12, 16.2, 1.4, lumiq::GlyphFill::Solid)});
    return glyph;
}

// The handle ends at (13.6, 10.4), the middle of the first body's near edge. Both bodies' facing
// edges share the midpoint (11.62, 12.38), so the parts stay on one diagonal.
const GlyphPtr& broomGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(GlyphRole::Line, {{20.1, 3.9}, {13.6, 10.4}}),
         polyline(GlyphRole::Body,
                  {{15.44, 12.24, 1}, {11.76, 8.56, 1}, {9.78, 10.54, 0}, {13.46, 14.22, 0}},
                  GlyphClosure::Closed),
         polyline(GlyphRole::Body,
                  {{14.02, 14.78, 1}, {9.22, 9.98, 1}, {3.28, 13.09, 1.5}, {10.91, 20.72, 1.5}},
                  GlyphClosure::Closed)});
    return glyph;
}

// The open line traces the left and top of the box shifted by -4.5 both ways: corner (8.5, 7.5)
// becomes (4, 3).
const GlyphPtr& copyGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 8.5, 7.5, 20.5, 21, 2.5),
                 polyline(GlyphRole::Line, {{4, 16.5, 0}, {4, 3, 2.5}, {16, 3, 0}})});
    return glyph;
}

} // namespace init_error
