#include "app/features/connection/views/connection_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace connection {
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
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{12, 4}, {12, 20}}),
                 polyline(GlyphRole::Line, {{5.5, 13.5}, {12, 20, 1}, {18.5, 13.5}})});
    return glyph;
}

const GlyphPtr& copyGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 8.5, 7.5, 20.5, 21, 2.5),
                 polyline(GlyphRole::Line, {{4, 16.5, 0}, {4, 3, 2.5}, {16, 3, 0}})});
    return glyph;
}

const GlyphPtr& closeConnectionGlyph()
{
    static const GlyphPtr glyph = glyphOf({circle(GlyphRole::Body, 12, 12, 9),
                                           polyline(GlyphRole::Line, {{5.6, 5.6}, {18.4, 18.4}})});
    return glyph;
}

} // namespace connection
