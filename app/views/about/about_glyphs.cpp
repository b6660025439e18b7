/*
 * Draws the about page's line and shape icons from boxes, lines, polylines and a path. Each
 * function builds its glyph on the first call into a local static and then hands out the same
 * pointer. The returned references therefore stay valid until the program ends, and callers may
 * keep them without copying.
 */
#include "app/views/about/about_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::about {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

// Short names for the roles, so that the coordinate lists below stay readable.
constexpr GlyphRole kAboutBody = GlyphRole::Body;
constexpr GlyphRole kAboutDetail = GlyphRole::Detail;
constexpr GlyphRole kAboutLine = GlyphRole::Line;

} // namespace

const GlyphPtr& codeGlyph()
{
    // Angle brackets around a slash.
    static const GlyphPtr glyph =
        glyphOf({polyline(kAboutLine, {{8, 7, 0}, {3, 12, 0.6}, {8, 17, 0}}),
                 polyline(kAboutLine, {{16, 7, 0}, {21, 12, 0.6}, {16, 17, 0}}),
                 line(kAboutLine, 13.8, 5, 10.2, 19)});
    return glyph;
}

// A square body from 6 to 18 with a smaller square inside and two pins on each side. The pins sit
// at 9.5 and 14.5, equally far from the centre at 12, and are each 3.5 long, so moving one means
// moving its mirror images too.
const GlyphPtr& chipGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(kAboutBody, 6, 6, 18, 18, 2.4), box(kAboutDetail, 9.5, 9.5, 14.5, 14.5, 1),
                 line(kAboutLine, 9.5, 2.5, 9.5, 6), line(kAboutLine, 14.5, 2.5, 14.5, 6),
                 line(kAboutLine, 9.5, 18, 9.5, 21.5), line(kAboutLine, 14.5, 18, 14.5, 21.5),
                 line(kAboutLine, 2.5, 9.5, 6, 9.5), line(kAboutLine, 2.5, 14.5, 6, 14.5),
                 line(kAboutLine, 18, 9.5, 21.5, 9.5), line(kAboutLine, 18, 14.5, 21.5, 14.5)});
    return glyph;
}

// The outline's inner corner at 11, 13 is also where the fold line starts, and the nose at 21, 3
// is where it ends; change these points in both places.
const GlyphPtr& paperPlaneGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({polyline(kAboutBody, {{21, 3, 0.8}, {14.5, 21, 0.8}, {11, 13, 0}, {3, 9.5, 0.8}},
                          GlyphClosure::Closed),
                 line(kAboutDetail, 11, 13, 21, 3)},
                true);
    return glyph;
}

const GlyphPtr& openExternallyGlyph()
{
    // An arrow leaving a box through its open corner.
    static const GlyphPtr glyph =
        glyphOf({polyline(kAboutLine, {{11, 4.5, 0},
                                       {6.5, 4.5, 2},
                                       {4.5, 4.5, 2},
                                       {4.5, 19.5, 2},
                                       {19.5, 19.5, 2},
                                       {19.5, 13, 0}}),
                 polyline(kAboutLine, {{14, 4.5, 0}, {19.5, 4.5, 0.4}, {19.5, 10, 0}}),
                 line(kAboutLine, 19.5, 4.5, 11.5, 12.5)},
                true);
    return glyph;
}

// The arc runs clockwise the long way round from the right-hand side to the upper right, and the
// arrowhead's tip at 17.4, 6.8 lies close to the arc's end at 16.8, 6.2. Moving the end means
// moving the arrowhead.
const GlyphPtr& refreshGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({path(kAboutLine, "M19.5 12 A7.5 7.5 0 1 1 16.8 6.2"),
                 polyline(kAboutLine, {{17.6, 2.6, 0}, {17.4, 6.8, 0.4}, {13.2, 6.6, 0}})});
    return glyph;
}

} // namespace views::about
