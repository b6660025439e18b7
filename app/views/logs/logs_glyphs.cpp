#include "app/views/logs/logs_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::logs {

const lumiq::GlyphPtr& exportLogsGlyph()
{
    using namespace lumiq::glyph_shapes;
    using lumiq::GlyphRole;
    static const lumiq::GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{4, 13}, {4, 20, 2}, {20, 20, 2}, {20, 13}}),
                 polyline(GlyphRole::Line, {{12, 15}, {12, 3}}),
                 polyline(GlyphRole::Line, {{7, 8}, {12, 3, 1}, {17, 8}})});
    return glyph;
}

} // namespace views::logs
