/*
 * Builds three vector icons from simple shapes. Each function keeps its glyph in a local static,
 * so the shapes are put together on the first call and later calls return the same shared glyph.
 */
#include "app/xboard/shell/welcome/welcome_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

namespace {
using lumiq::GlyphRole;
namespace welcomeShapes = lumiq::glyph_shapes;
} // namespace

lumiq::GlyphPtr xbWelcomeLockGlyph()
{
    // The shackle's two ends lie at y 10.5, the top edge of the body, so the parts join.
    static const lumiq::GlyphPtr kGlyph = welcomeShapes::glyphOf({
        welcomeShapes::box(GlyphRole::Body, 5, 10.5, 19, 20.5, 2),
        welcomeShapes::polyline(GlyphRole::Line,
                                {{8, 10.5}, {8, 7.5, 4}, {16, 7.5, 4}, {16, 10.5}}),
        welcomeShapes::line(GlyphRole::Detail, 12, 14.5, 12, 16.5),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbGlobeGlyph()
{
    // The circle spans 3 to 21 on both axes; the equator and the meridian's tips end exactly on
    // it.
    static const lumiq::GlyphPtr kGlyph = welcomeShapes::glyphOf({
        welcomeShapes::circle(GlyphRole::Body, 12, 12, 9),
        welcomeShapes::line(GlyphRole::Detail, 3, 12, 21, 12),
        welcomeShapes::path(GlyphRole::Line, "M12 3c2.5 2.6 3.8 5.6 3.8 9s-1.3 6.4-3.8 9"
                                             "c-2.5-2.6-3.8-5.6-3.8-9s1.3-6.4 3.8-9z"),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbVerifiedUserGlyph()
{
    static const lumiq::GlyphPtr kGlyph = welcomeShapes::glyphOf({
        welcomeShapes::path(GlyphRole::Body,
                            "M12 3l7 3v5.5c0 4.4-3 8.1-7 9.5-4-1.4-7-5.1-7-9.5V6z"),
        welcomeShapes::polyline(GlyphRole::Detail, {{9, 12}, {11.2, 14.2}, {15.2, 10}}),
    });
    return kGlyph;
}

} // namespace xbpanel
