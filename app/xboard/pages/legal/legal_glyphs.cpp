#include "app/xboard/pages/legal/legal_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

namespace {
using lumiq::GlyphRole;
namespace legalShapes = lumiq::glyph_shapes;
} // namespace

lumiq::GlyphPtr xbGavelGlyph()
{
    static const lumiq::GlyphPtr kGlyph = legalShapes::glyphOf({
        legalShapes::polyline(GlyphRole::Body, {{8.5, 3.5}, {14.5, 9.5}, {11, 13}, {5, 7}},
                              lumiq::GlyphClosure::Closed),
        legalShapes::line(GlyphRole::Line, 12.8, 11.3, 20, 18.5),
        legalShapes::line(GlyphRole::Detail, 3.5, 20.5, 13.5, 20.5),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbDocumentGlyph()
{
    static const lumiq::GlyphPtr kGlyph = legalShapes::glyphOf({
        legalShapes::polyline(GlyphRole::Body,
                              {{14, 3}, {6, 3, 1.5}, {6, 21, 1.5}, {18, 21, 1.5}, {18, 7}, {14, 3}},
                              lumiq::GlyphClosure::Closed),
        legalShapes::polyline(GlyphRole::Detail, {{14, 3}, {14, 7}, {18, 7}}),
        legalShapes::line(GlyphRole::Detail, 9, 12, 15, 12),
        legalShapes::line(GlyphRole::Detail, 9, 16, 15, 16),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbShieldGlyph()
{
    static const lumiq::GlyphPtr kGlyph = legalShapes::glyphOf({
        legalShapes::path(GlyphRole::Body, "M12 3l7 3v5.5c0 4.4-3 8.1-7 9.5-4-1.4-7-5.1-7-9.5V6z"),
        legalShapes::polyline(GlyphRole::Detail, {{9, 12}, {11.2, 14.2}, {15.2, 10}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbClockGlyph()
{
    static const lumiq::GlyphPtr kGlyph = legalShapes::glyphOf({
        legalShapes::circle(GlyphRole::Body, 12, 12, 9),
        legalShapes::polyline(GlyphRole::Line, {{12, 7.5}, {12, 12}, {15, 14}}),
    });
    return kGlyph;
}

} // namespace xbpanel
