/*
 * Builds the glyph from an open arc and a three-point arrowhead on the first call, then returns a
 * reference to that same static object.
 */
#include "app/features/ip_quality/ip_quality_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace features::ip_quality {

const lumiq::GlyphPtr& checkAgainGlyph()
{
    using namespace lumiq::glyph_shapes;
    using lumiq::GlyphRole;
    static const lumiq::GlyphPtr glyph =
        glyphOf({path(GlyphRole::Line, "M19.5 12 A7.5 7.5 0 1 1 16.8 6.2"),
                 polyline(GlyphRole::Line, {{17.6, 2.6, 0}, {17.4, 6.8, 0.4}, {13.2, 6.6, 0}})});
    return glyph;
}

} // namespace features::ip_quality
