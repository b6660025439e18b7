#include "app/views/dns_queries/dns_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::dns_queries {

const lumiq::GlyphPtr& clearDnsCacheGlyph()
{
    using namespace lumiq::glyph_shapes;
    using lumiq::GlyphClosure;
    using lumiq::GlyphRole;
    // The handle leans from the top right into the head, whose bristles fan out below.
    static const lumiq::GlyphPtr glyph = glyphOf(
        {line(GlyphRole::Line, 19.5, 3, 13, 11),
         polyline(GlyphRole::Body, {{10.5, 9.5, 1}, {15.5, 13.5, 1}, {12.5, 20.5, 1}, {4, 17, 1}},
                  GlyphClosure::Closed),
         line(GlyphRole::Detail, 7.5, 17.5, 10, 13.8),
         line(GlyphRole::Detail, 10.5, 19, 12.4, 15.4)});
    return glyph;
}

} // namespace views::dns_queries
