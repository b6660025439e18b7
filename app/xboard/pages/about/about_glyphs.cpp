/*
 * Builds the tick and exclamation icons that XbAboutPageState::runCheck puts on its result toasts,
 * each kept in a function-local static so that later calls share the first one built.
 */
#include "app/xboard/pages/about/about_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

namespace {
using lumiq::GlyphRole;
namespace aboutShapes = lumiq::glyph_shapes;
} // namespace

lumiq::GlyphPtr xbAboutUpToDateGlyph()
{
    static const lumiq::GlyphPtr kGlyph = aboutShapes::glyphOf({
        aboutShapes::circle(GlyphRole::Body, 12, 12, 9),
        aboutShapes::polyline(GlyphRole::Line, {{8, 12.2}, {10.8, 15}, {16, 9.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbAboutCheckFailedGlyph()
{
    // The dot spans y 15.2 to 17.4, below the bar, whose line ends at 13.
    static const lumiq::GlyphPtr kGlyph = aboutShapes::glyphOf({
        aboutShapes::circle(GlyphRole::Body, 12, 12, 9),
        aboutShapes::line(GlyphRole::Line, 12, 7.5, 12, 13),
        aboutShapes::circle(GlyphRole::Detail, 12, 16.3, 1.1, lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

} // namespace xbpanel
