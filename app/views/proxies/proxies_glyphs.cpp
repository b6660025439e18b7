/*
 * Builds icons from fixed vector shapes, their parts tagged with a body or a detail role. Each
 * function keeps its glyph in a function-local static: the first call builds it, the language lets
 * only one thread do so, and later calls return a reference to the same object. The functions
 * share no mutable state and can be called in any order. Coordinates run from the top left, with y
 * growing downwards.
 */
#include "app/views/proxies/proxies_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::proxies {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kBody = GlyphRole::Body;
constexpr GlyphRole kDetail = GlyphRole::Detail;

} // namespace

const GlyphPtr& delayTestGlyph()
{
    // The outline maps onto itself when turned by half about the centre (12, 12): opposite corners
    // add up to (24, 24), as 5 + 19 and 13.5 + 10.5 do. Move corners in pairs to keep the bolt
    // balanced.
    static const GlyphPtr glyph = glyphOf({polyline(kBody,
                                                    {{13.5, 2.5, 0},
                                                     {5, 13.5, 0.5},
                                                     {11.5, 13.5, 0},
                                                     {10.5, 21.5, 0},
                                                     {19, 10.5, 0.5},
                                                     {12.5, 10.5, 0}},
                                                    GlyphClosure::Closed)});
    return glyph;
}

const GlyphPtr& queuedGlyph()
{
    // Both hands are one open polyline whose middle point is the dial's centre.
    static const GlyphPtr glyph =
        glyphOf({circle(kBody, 12, 12, 8.5),
                 polyline(kDetail, {{12, 7, 0}, {12, 12, 0.5}, {15.5, 14, 0}})});
    return glyph;
}

const GlyphPtr& preferredGlyph()
{
    // The needle starts at y 14, on the head's lower edge, and runs along x 12, the head's axis of
    // symmetry.
    static const GlyphPtr glyph = glyphOf({polyline(kBody,
                                                    {{9, 3.5, 0.5},
                                                     {15, 3.5, 0.5},
                                                     {14, 9.5, 0},
                                                     {17.5, 14, 0.5},
                                                     {6.5, 14, 0.5},
                                                     {10, 9.5, 0}},
                                                    GlyphClosure::Closed),
                                           line(kDetail, 12, 14, 12, 20.5)});
    return glyph;
}

const GlyphPtr& locateGlyph()
{
    // The ring spans 5 to 19 on both axes, and the four ticks end exactly there, so a new radius
    // means new tick ends.
    static const GlyphPtr glyph =
        glyphOf({circle(kBody, 12, 12, 7), circle(kDetail, 12, 12, 2, GlyphFill::Solid),
                 line(kDetail, 12, 2.5, 12, 5), line(kDetail, 12, 19, 12, 21.5),
                 line(kDetail, 2.5, 12, 5, 12), line(kDetail, 19, 12, 21.5, 12)});
    return glyph;
}

const GlyphPtr& groupsGlyph()
{
    // The two open chevrons repeat the diamond's lower edge, each 4 units further down: its bottom
    // corner at 12.5 becomes 16.5 and then 20.5.
    static const GlyphPtr glyph =
        glyphOf({polyline(kBody, {{12, 3.5, 0.5}, {21, 8, 0.5}, {12, 12.5, 0.5}, {3, 8, 0.5}},
                          GlyphClosure::Closed),
                 polyline(kDetail, {{3, 12, 0}, {12, 16.5, 0.5}, {21, 12, 0}}),
                 polyline(kDetail, {{3, 16, 0}, {12, 20.5, 0.5}, {21, 16, 0}})});
    return glyph;
}

const GlyphPtr& styleGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(kBody, 3.5, 3.5, 14.5, 14.5, 2.5), box(kDetail, 9.5, 9.5, 20.5, 20.5, 2.5)});
    return glyph;
}

const GlyphPtr& sortGlyph()
{
    // The bars share their left end at x 4 and shrink by 5 units each: 16, 11, 6.
    static const GlyphPtr glyph = glyphOf({line(kBody, 4, 6.5, 20, 6.5), line(kBody, 4, 12, 15, 12),
                                           line(kDetail, 4, 17.5, 10, 17.5)});
    return glyph;
}

const GlyphPtr& layoutGlyph()
{
    // Four squares of 7 units with a gap of 3, which leaves 3.5 units free on each side of the
    // 24-unit square.
    static const GlyphPtr glyph =
        glyphOf({box(kBody, 3.5, 3.5, 10.5, 10.5, 2), box(kBody, 13.5, 3.5, 20.5, 10.5, 2),
                 box(kDetail, 3.5, 13.5, 10.5, 20.5, 2), box(kDetail, 13.5, 13.5, 20.5, 20.5, 2)});
    return glyph;
}

const GlyphPtr& cardSizeGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(kBody, 3.5, 5.5, 20.5, 18.5, 3), line(kDetail, 7, 10, 15, 10),
                 line(kDetail, 7, 14, 12, 14)});
    return glyph;
}

const GlyphPtr& iconStyleGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {box(kBody, 3.5, 3.5, 20.5, 20.5, 5), circle(kDetail, 12, 12, 3, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& refreshGlyph()
{
    // The arc takes the long way round, counter-clockwise from the upper right, leaving a gap on
    // the right. The arrowhead's corner at (19.4, 8.4) sits by the arc's start, so the two must
    // move together.
    static const GlyphPtr glyph =
        glyphOf({path(kBody, "M19.2 8.2A8 8 0 1 0 20 12"),
                 polyline(kBody, {{19.6, 3.6, 0}, {19.4, 8.4, 0.5}, {14.8, 8, 0}})});
    return glyph;
}

} // namespace views::proxies
