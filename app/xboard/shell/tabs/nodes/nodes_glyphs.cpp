#include "app/xboard/shell/tabs/nodes/nodes_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

using lumiq::GlyphRole;
namespace shapes = lumiq::glyph_shapes;

const lumiq::GlyphPtr& xbBoltGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::path(GlyphRole::Body, "M13.5 2.5 L5 13.5 H11.5 L10.5 21.5 L19 10.5 H12.5 Z",
                     lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

const lumiq::GlyphPtr& xbCartGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::polyline(
            GlyphRole::Line,
            {{2.5, 4, 0}, {5, 4, 0}, {7.4, 15, 1}, {18, 15, 1}, {20.5, 7, 1}, {6, 7, 0}}),
        shapes::circle(GlyphRole::Detail, 9, 19, 1.4, lumiq::GlyphFill::Solid),
        shapes::circle(GlyphRole::Detail, 17, 19, 1.4, lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

} // namespace xbpanel
