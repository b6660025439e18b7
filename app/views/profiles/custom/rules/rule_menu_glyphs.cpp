/*
 * Draws two menu icons from simple shapes; each is built on its first call and then shared, so
 * callers hold a reference to one lasting glyph.
 */
#include "app/views/profiles/custom/rules/rule_menu_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::profiles {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphPtr;
using lumiq::GlyphRole;

// The sheet behind is just two open strokes meeting at (4, 3), so nothing of it runs under the
// front box.
const GlyphPtr& copyRuleGlyph()
{
    // A sheet in front of the corner of another.
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 8.5, 7.5, 20.5, 21, 2.5),
                 polyline(GlyphRole::Line, {{4, 16.5, 0}, {4, 3, 2.5}, {16, 3, 0}})});
    return glyph;
}

const GlyphPtr& quickActionsGlyph()
{
    // Three bulleted lines.
    static const GlyphPtr glyph =
        glyphOf({circle(GlyphRole::Detail, 5, 6, 1.2), line(GlyphRole::Line, 9, 6, 20, 6),
                 circle(GlyphRole::Detail, 5, 12, 1.2), line(GlyphRole::Line, 9, 12, 20, 12),
                 circle(GlyphRole::Detail, 5, 18, 1.2), line(GlyphRole::Line, 9, 18, 20, 18)});
    return glyph;
}

} // namespace views::profiles
