#include "app/xboard/shell/tabs/home/home_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {
namespace {
using lumiq::GlyphRole;
namespace shapes = lumiq::glyph_shapes;
} // namespace

const lumiq::GlyphPtr& homePowerGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 12, 3.5, 12, 11.5),
        shapes::path(GlyphRole::Line, "M7.2 6.4A7.5 7.5 0 1 0 16.8 6.4"),
    });
    return glyph;
}

const lumiq::GlyphPtr& homeShieldGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::path(GlyphRole::Body, "M12 3l7 3v5.5c0 4.4-3 8.1-7 9.5-4-1.4-7-5.1-7-9.5V6z"),
    });
    return glyph;
}

const lumiq::GlyphPtr& homeVerifiedGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::path(GlyphRole::Body, "M12 3l7 3v5.5c0 4.4-3 8.1-7 9.5-4-1.4-7-5.1-7-9.5V6z"),
        shapes::polyline(GlyphRole::Detail, {{9, 12}, {11.2, 14.2}, {15.2, 10}}),
    });
    return glyph;
}

const lumiq::GlyphPtr& homePauseGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::line(GlyphRole::Detail, 10, 9, 10, 15),
        shapes::line(GlyphRole::Detail, 14, 9, 14, 15),
    });
    return glyph;
}

const lumiq::GlyphPtr& homeLockGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 5, 10.5, 19, 20.5, 2),
        shapes::polyline(GlyphRole::Line, {{8, 10.5}, {8, 7.5, 4}, {16, 7.5, 4}, {16, 10.5}}),
        shapes::line(GlyphRole::Detail, 12, 14.5, 12, 16.5),
    });
    return glyph;
}

const lumiq::GlyphPtr& homePersonGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 8, 3.8),
        shapes::path(GlyphRole::Body, "M4.5 20c0-3.6 3.4-6 7.5-6s7.5 2.4 7.5 6z"),
    });
    return glyph;
}

} // namespace xbpanel
