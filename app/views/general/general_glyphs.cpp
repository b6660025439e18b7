#include "app/views/general/general_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::general {

const lumiq::GlyphPtr& editEntryGlyph()
{
    using namespace lumiq::glyph_shapes;
    // A pencil lying from the lower left to the upper right, its tip at the bottom.
    static const lumiq::GlyphPtr glyph =
        glyphOf({path(lumiq::GlyphRole::Body, "M15.5 5.5L18.5 8.5L9 18L5 19L6 15Z"),
                 line(lumiq::GlyphRole::Detail, 13.5, 7.5, 16.5, 10.5)});
    return glyph;
}

} // namespace views::general
