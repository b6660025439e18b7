/*
 * Builds the eight line-drawn icons of the advanced configuration rows from simple shapes, each
 * tagged as body or detail. Every function keeps its glyph in a local static, so it is built on
 * the first call, once even when threads race, and later calls return a reference to the same
 * pointer. The drawings stay between 2.5 and 21.5 on both axes, around a centre of 12.
 */
#include "app/features/config_pages/advanced_config_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace features::config_pages {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kBody = GlyphRole::Body;
constexpr GlyphRole kDetail = GlyphRole::Detail;

} // namespace

// The rim reaches from 3 to 21, and the equator stops half a unit inside it at either end. The
// meridian is two curves between the poles, one bulging left and one right.
const GlyphPtr& networkGlyph()
{
    // A globe: its rim, the equator and one meridian.
    static const GlyphPtr glyph =
        glyphOf({circle(kBody, 12, 12, 9), line(kDetail, 3.5, 12, 20.5, 12),
                 path(kDetail, "M12 3 C8.6 6.4 8.6 17.6 12 21 C15.4 17.6 15.4 6.4 12 3 Z")});
    return glyph;
}

// Each light sits at half its server's height: 7 is the middle of 3.5 and 10.5, and 17 that of
// 13.5 and 20.5.
const GlyphPtr& dnsGlyph()
{
    // Two stacked servers, each with its light.
    static const GlyphPtr glyph =
        glyphOf({box(kBody, 3.5, 3.5, 20.5, 10.5, 2.2), box(kBody, 3.5, 13.5, 20.5, 20.5, 2.2),
                 circle(kDetail, 7.5, 7, 1, GlyphFill::Solid),
                 circle(kDetail, 7.5, 17, 1, GlyphFill::Solid)});
    return glyph;
}

// The third line ends at 10.5 instead of 14.5 to leave room for the plus, whose strokes cross at
// 18, 18.
const GlyphPtr& addedRulesGlyph()
{
    // A list of three lines with a plus beside it.
    static const GlyphPtr glyph =
        glyphOf({line(kBody, 3.5, 6, 14.5, 6), line(kBody, 3.5, 12, 14.5, 12),
                 line(kBody, 3.5, 18, 10.5, 18), line(kDetail, 18, 14.5, 18, 21.5),
                 line(kDetail, 14.5, 18, 21.5, 18)});
    return glyph;
}

// The brackets mirror each other around x = 12: 8 pairs with 16, and 3 with 21.
const GlyphPtr& scriptGlyph()
{
    // Angle brackets around a slash.
    static const GlyphPtr glyph =
        glyphOf({polyline(kBody, {{8, 6.5, 0}, {3, 12, 0.4}, {8, 17.5, 0}}),
                 polyline(kBody, {{16, 6.5, 0}, {21, 12, 0.4}, {16, 17.5, 0}}),
                 line(kDetail, 13.6, 5, 10.4, 19)});
    return glyph;
}

// The links run from rim to rim, not from centre to centre: 8.7, 10.6 lies about 3 from 6, 12,
// which is that node's radius.
const GlyphPtr& customProxiesGlyph()
{
    // A node linked to two others.
    static const GlyphPtr glyph =
        glyphOf({circle(kBody, 6, 12, 3), circle(kBody, 18, 5.5, 2.5), circle(kBody, 18, 18.5, 2.5),
                 line(kDetail, 8.7, 10.6, 15.8, 6.7), line(kDetail, 8.7, 13.4, 15.8, 17.3)});
    return glyph;
}

// The step from 9, 5 down to 11, 7.5 forms the folder's tab.
const GlyphPtr& ruleProvidersGlyph()
{
    // A folder holding a list.
    static const GlyphPtr glyph =
        glyphOf({polyline(kBody,
                          {{2.5, 5, 1.5},
                           {9, 5, 1},
                           {11, 7.5, 1},
                           {21.5, 7.5, 1.5},
                           {21.5, 19.5, 1.5},
                           {2.5, 19.5, 1.5}},
                          GlyphClosure::Closed),
                 line(kDetail, 7, 12, 17, 12), line(kDetail, 7, 15.5, 14, 15.5)});
    return glyph;
}

// The mouth is 18 wide and the spout 4; the spout's end slants from 19.5 to 21.
const GlyphPtr& filtersGlyph()
{
    // A funnel.
    static const GlyphPtr glyph = glyphOf({polyline(kBody,
                                                    {{3, 4.5, 1},
                                                     {21, 4.5, 1},
                                                     {14, 12.5, 0.6},
                                                     {14, 19.5, 0.6},
                                                     {10, 21, 0.6},
                                                     {10, 12.5, 0.6}},
                                                    GlyphClosure::Closed)});
    return glyph;
}

// The fourth tile is a circle as large as the boxes: radius 3.5 around 17 spans 13.5 to 20.5.
const GlyphPtr& iconSetsGlyph()
{
    // Four tiles.
    static const GlyphPtr glyph =
        glyphOf({box(kBody, 3.5, 3.5, 10.5, 10.5, 2), box(kBody, 13.5, 3.5, 20.5, 10.5, 2),
                 box(kBody, 3.5, 13.5, 10.5, 20.5, 2), circle(kDetail, 17, 17, 3.5)});
    return glyph;
}

} // namespace features::config_pages
