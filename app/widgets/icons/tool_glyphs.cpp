/*
 * Builds nine glyphs from polylines, boxes, circles, lines and SVG-style path strings, each part
 * given a role as body, detail or line. Each function keeps its glyph in a local static: the first
 * call builds it, later calls return the same object, and the language makes that first build
 * happen once even when threads race. The parts are placed by plain coordinates that depend on
 * each other, so moving one usually means moving its neighbours.
 */
#include "app/widgets/icons/tool_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace tools {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kToolBody = GlyphRole::Body;
constexpr GlyphRole kToolDetail = GlyphRole::Detail;
constexpr GlyphRole kToolLine = GlyphRole::Line;

} // namespace

// The bar of the A starts at x 9.8, where the left leg stands at about 9.7, so moving the legs
// means moving the bar too. The corner at 6.5, 20.6 is the bubble's tail.
const GlyphPtr& languageGlyph()
{
    // A speech bubble holding the letter A.
    static const GlyphPtr glyph =
        glyphOf({polyline(kToolBody,
                          {{3, 4, 3},
                           {21, 4, 3},
                           {21, 17, 3},
                           {11, 17, 1},
                           {6.5, 20.6, 0.6},
                           {6.5, 17, 1},
                           {3, 17, 3}},
                          GlyphClosure::Closed),
                 polyline(kToolDetail, {{8.4, 14, 0}, {12, 7, 0.4}, {15.6, 14, 0}}),
                 line(kToolDetail, 9.8, 11.5, 14.2, 11.5)});
    return glyph;
}

// A slanted handle and a curved tip are separate closed shapes, and the Z brings the tip's outline
// back to its start at 9.2, 12.2.
const GlyphPtr& paintbrushGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(kToolBody, {{19.8, 2.6, 1.2}, {21.4, 4.2, 1.2}, {13.4, 13.8, 1}, {10.2, 10.6, 1}},
                  GlyphClosure::Closed),
         path(kToolBody, "M9.2 12.2 C6.6 12.2 5 14 5 16.4 C5 18.2 4.2 19.4 2.8 20.2 "
                         "C7.6 21.6 11.8 20.2 11.8 15.6 Z")});
    return glyph;
}

// The four keys share the height 9.5 and sit about 3.7 apart; the space bar runs from 8 to 16,
// centred on x 12.
const GlyphPtr& keyboardGlyph()
{
    static const GlyphPtr glyph = glyphOf({box(kToolBody, 2.5, 5.5, 21.5, 18.5, 2.8),
                                           circle(kToolDetail, 6.5, 9.5, 1, GlyphFill::Solid),
                                           circle(kToolDetail, 10.2, 9.5, 1, GlyphFill::Solid),
                                           circle(kToolDetail, 13.8, 9.5, 1, GlyphFill::Solid),
                                           circle(kToolDetail, 17.5, 9.5, 1, GlyphFill::Solid),
                                           line(kToolDetail, 8, 14.5, 16, 14.5)});
    return glyph;
}

// The arc's flags, 1 1, choose the long way round, which leaves a gap for the arrow. It ends at
// 13.6, 10.8, and the arrowhead's middle point at 13.7, 10.9 has to follow that end.
const GlyphPtr& cloudSyncGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({path(kToolBody, "M7 19 C4.2 19 2.2 17 2.2 14.4 C2.2 12 4 10.1 6.3 9.9 "
                                 "C7.1 6.9 9.6 4.8 12.6 4.8 C16.2 4.8 19 7.5 19.3 11 "
                                 "C21.1 11.4 22 12.9 22 14.9 C22 17.3 20.2 19 17.8 19 Z"),
                 path(kToolDetail, "M15 13.4 A3.2 3.2 0 1 1 13.6 10.8"),
                 polyline(kToolDetail, {{13.4, 8.8, 0}, {13.7, 10.9, 0.4}, {11.6, 11.4, 0}})});
    return glyph;
}

// One closed outline; the straight segments at its end cut the opening of the jaw.
const GlyphPtr& wrenchGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {path(kToolBody, "M14.6 3.3 C12 3 9.6 5.2 10 8.2 L3.6 14.6 C2.7 15.5 2.7 17 3.6 17.9 "
                         "L6.1 20.4 C7 21.3 8.5 21.3 9.4 20.4 L15.8 14 C18.8 14.4 21 12 20.7 "
                         "9.4 L17.8 12.3 L14.8 11.7 L14.2 8.7 Z")});
    return glyph;
}

// Six teeth of four points each make the outline. Opposite points add up to 24 on both axes, as
// 10.3, 2.6 and 13.7, 21.4 do, which keeps the gear centred on the hole at 12, 12.
const GlyphPtr& gearGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({path(kToolBody,
                      "M10.3 2.6 L13.7 2.6 L14.3 5.3 L16.4 6.5 L19 5.6 L20.7 8.6 L18.6 10.4 "
                      "L18.6 13.6 L20.7 15.4 L19 18.4 L16.4 17.5 L14.3 18.7 L13.7 21.4 L10.3 21.4 "
                      "L9.7 18.7 L7.6 17.5 L5 18.4 L3.3 15.4 L5.4 13.6 L5.4 10.4 L3.3 8.6 L5 5.6 "
                      "L7.6 6.5 L9.7 5.3 Z"),
                 circle(kToolDetail, 12, 12, 3)});
    return glyph;
}

// The handle starts at 13, 10.4, the middle of the head's lower right side, and runs at 45
// degrees, square to that side.
const GlyphPtr& gavelGlyph()
{
    // A mallet head held across a handle, above a sounding block.
    static const GlyphPtr glyph =
        glyphOf({polyline(kToolBody, {{9.2, 3.4, 1}, {14.6, 8.8, 1}, {11.4, 12, 1}, {6, 6.6, 1}},
                          GlyphClosure::Closed),
                 line(kToolLine, 13, 10.4, 20.4, 17.8), box(kToolBody, 3, 18, 13, 21, 1.2)});
    return glyph;
}

// The pins are 3.2 long and end on the body's edges at 6 and 18. They line up with the inner
// square's sides at 9.5 and 14.5.
const GlyphPtr& microchipGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(kToolBody, 6, 6, 18, 18, 2.2), box(kToolDetail, 9.5, 9.5, 14.5, 14.5, 1),
                 line(kToolLine, 9.5, 2.8, 9.5, 6), line(kToolLine, 14.5, 2.8, 14.5, 6),
                 line(kToolLine, 9.5, 18, 9.5, 21.2), line(kToolLine, 14.5, 18, 14.5, 21.2),
                 line(kToolLine, 2.8, 9.5, 6, 9.5), line(kToolLine, 2.8, 14.5, 6, 14.5),
                 line(kToolLine, 18, 9.5, 21.2, 9.5), line(kToolLine, 18, 14.5, 21.2, 14.5)});
    return glyph;
}

// The dot reaches down to 7.9 + 1.2 = 9.1 and the stem starts at 11, which keeps the two apart.
const GlyphPtr& informationGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({circle(kToolBody, 12, 12, 9), circle(kToolDetail, 12, 7.9, 1.2, GlyphFill::Solid),
                 line(kToolDetail, 12, 11, 12, 16.4)});
    return glyph;
}

} // namespace tools
