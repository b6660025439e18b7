/*
 * Builds each icon of the theme page from a few shapes with roles, on one coordinate grid centred
 * near 12. Each function keeps its glyph in a function-local static, so the shapes are put
 * together at the first call and later calls return a reference to the same pointer. The functions
 * share no state and may be called in any order.
 */
#include "app/views/theme/theme_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::theme {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

} // namespace

const GlyphPtr& themeModeGlyph()
{
    // A disc, its right half dark.
    static const GlyphPtr glyph =
        glyphOf({circle(GlyphRole::Body, 12, 12, 8.5),
                 path(GlyphRole::Detail, "M12 3.5 A8.5 8.5 0 0 1 12 20.5 Z", GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& pureBlackGlyph()
{
    // A crescent moon.
    static const GlyphPtr glyph = glyphOf(
        {path(GlyphRole::Body, "M15.5 3.6 A8.6 8.6 0 1 0 20.4 15.2 A7 7 0 0 1 15.5 3.6 Z")});
    return glyph;
}

const GlyphPtr& themeColorGlyph()
{
    // A painter's palette with three paint dots.
    static const GlyphPtr glyph = glyphOf(
        {path(GlyphRole::Body, "M12 3 C6.5 3 3 7 3 12 C3 17 7 21 12 21 C13.6 21 14 19.8 13.2 18.6 "
                               "C12.4 17.4 13 16 14.6 16 L17 16 C19.4 16 21 14.4 21 12 "
                               "C21 7 17 3 12 3 Z"),
         circle(GlyphRole::Detail, 7.8, 11, 1.3, GlyphFill::Solid),
         circle(GlyphRole::Detail, 11, 7.4, 1.3, GlyphFill::Solid),
         circle(GlyphRole::Detail, 15.6, 8.6, 1.3, GlyphFill::Solid)});
    return glyph;
}

// The line at 16.5 runs from the box's left edge to its right one, and both dots sit at 18.8,
// about midway between the line and the bottom edge at 21.
const GlyphPtr& bottomBarGlyph()
{
    // A screen with its bar along the bottom.
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 4, 3, 20, 21, 3), line(GlyphRole::Line, 4, 16.5, 20, 16.5),
                 circle(GlyphRole::Detail, 9, 18.8, 0.9, GlyphFill::Solid),
                 circle(GlyphRole::Detail, 15, 18.8, 0.9, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& tabAnimationGlyph()
{
    // Two pages, the front one sliding in.
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 3, 6, 14, 20, 2.5), box(GlyphRole::Body, 10, 4, 21, 18, 2.5),
                 line(GlyphRole::Line, 13, 11, 18, 11)});
    return glyph;
}

const GlyphPtr& liquidGlassGlyph()
{
    // A drop.
    static const GlyphPtr glyph =
        glyphOf({path(GlyphRole::Body, "M12 2.8 C9 7 5.8 10.6 5.8 14.4 A6.2 6.2 0 0 0 18.2 14.4 "
                                       "C18.2 10.6 15 7 12 2.8 Z"),
                 path(GlyphRole::Detail, "M9 14.6 A3 3 0 0 0 11.6 17.4", GlyphFill::Outline)});
    return glyph;
}

const GlyphPtr& sidebarGlyph()
{
    // A window with a column down its left side.
    static const GlyphPtr glyph =
        glyphOf({box(GlyphRole::Body, 3, 4, 21, 20, 3), line(GlyphRole::Line, 9, 4, 9, 20)});
    return glyph;
}

// At y 14 the legs of the A stand at about x 4.96 and 12.04, so the crossbar from 5.2 to 11.8 ends
// just inside them. The small letter's circle reaches x 21 (18 + 3), where its stem stands.
const GlyphPtr& fontFamilyGlyph()
{
    // A capital A beside a small one.
    static const GlyphPtr glyph =
        glyphOf({polyline(GlyphRole::Line, {{3, 19, 0}, {8.5, 5, 0.4}, {14, 19, 0}}),
                 line(GlyphRole::Line, 5.2, 14, 11.8, 14), circle(GlyphRole::Body, 18, 16, 3),
                 line(GlyphRole::Line, 21, 12.5, 21, 19)});
    return glyph;
}

// Each stem stands under the middle of its bar, (2.5 + 9.5) / 2 = 6 and (10.5 + 21.5) / 2 = 16,
// and both end at y 19 to share a baseline.
const GlyphPtr& textScaleGlyph()
{
    // A small T and a large one.
    static const GlyphPtr glyph =
        glyphOf({line(GlyphRole::Line, 2.5, 10, 9.5, 10), line(GlyphRole::Line, 6, 10, 6, 19),
                 line(GlyphRole::Line, 10.5, 5, 21.5, 5), line(GlyphRole::Line, 16, 5, 16, 19)});
    return glyph;
}

// The arc ends at (8, 6.9), which is also the middle point of the polyline, so the arrowhead stays
// joined to the arc only while the two agree.
const GlyphPtr& resetGlyph()
{
    // An arrow turning back on itself.
    static const GlyphPtr glyph =
        glyphOf({path(GlyphRole::Line, "M5.5 12 A6.5 6.5 0 1 0 8 6.9", GlyphFill::Outline),
                 polyline(GlyphRole::Line, {{4.5, 4, 0}, {8, 6.9, 0}, {5, 10, 0}})});
    return glyph;
}

const GlyphPtr& plusGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(GlyphRole::Line, 12, 5, 12, 19), line(GlyphRole::Line, 5, 12, 19, 12)});
    return glyph;
}

} // namespace views::theme
