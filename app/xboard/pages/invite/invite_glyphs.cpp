/*
 * Draws the invite views' icons from lines, boxes, circles and paths on one shared grid, with y
 * growing downward. Each function builds its drawing in a function-local static on the first call
 * and returns that same pointer afterwards, so a caller may ask for an icon in each build at
 * little cost.
 */
#include "app/xboard/pages/invite/invite_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

namespace {
using lumiq::GlyphRole;
namespace inviteShapes = lumiq::glyph_shapes;
} // namespace

// The lower edge is torn: from x 19 to 5 it alternates between y 21 and 19.5. The list has no left
// side of its own; Closed draws it from (5, 21) back to (5, 3).
lumiq::GlyphPtr xbReceiptGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::polyline(GlyphRole::Body,
                               {{5, 3},
                                {19, 3},
                                {19, 21},
                                {16.7, 19.5},
                                {14.3, 21},
                                {12, 19.5},
                                {9.7, 21},
                                {7.3, 19.5},
                                {5, 21}},
                               lumiq::GlyphClosure::Closed),
        inviteShapes::line(GlyphRole::Detail, 8.5, 8, 15.5, 8),
        inviteShapes::line(GlyphRole::Detail, 8.5, 11.5, 15.5, 11.5),
        inviteShapes::line(GlyphRole::Detail, 8.5, 15, 12.5, 15),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbRedeemGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::box(GlyphRole::Body, 3.5, 8, 20.5, 20.5, 1.5),
        inviteShapes::line(GlyphRole::Detail, 3.5, 12.5, 20.5, 12.5),
        inviteShapes::line(GlyphRole::Detail, 12, 8, 12, 20.5),
        inviteShapes::polyline(GlyphRole::Line, {{12, 8}, {8.5, 4, 1.5}, {6.5, 6.5, 1}, {12, 8}}),
        inviteShapes::polyline(GlyphRole::Line, {{12, 8}, {15.5, 4, 1.5}, {17.5, 6.5, 1}, {12, 8}}),
    });
    return kGlyph;
}

// Both boxes are 9.5 wide and meet at x = 12; the bar runs 3.5 to either side of that join.
lumiq::GlyphPtr xbLinkGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::box(GlyphRole::Line, 2.5, 8.5, 12, 15.5, 3.5),
        inviteShapes::box(GlyphRole::Line, 12, 8.5, 21.5, 15.5, 3.5),
        inviteShapes::line(GlyphRole::Line, 8.5, 12, 15.5, 12),
    });
    return kGlyph;
}

// Repeats the two boxes of xbLinkGlyph, so a change to their outline belongs in both functions.
// The diagonal replaces the joining bar and crosses the centre at (12, 12).
lumiq::GlyphPtr xbLinkOffGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::box(GlyphRole::Line, 2.5, 8.5, 12, 15.5, 3.5),
        inviteShapes::box(GlyphRole::Line, 12, 8.5, 21.5, 15.5, 3.5),
        inviteShapes::line(GlyphRole::Line, 3.5, 3.5, 20.5, 20.5),
    });
    return kGlyph;
}

// The shaft ends at (20, 12), the tip of the head, so both must move together.
lumiq::GlyphPtr xbArrowForwardGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf(
        {
            inviteShapes::line(GlyphRole::Line, 4, 12, 20, 12),
            inviteShapes::polyline(GlyphRole::Line, {{13, 5}, {20, 12}, {13, 19}}),
        },
        true);
    return kGlyph;
}

// The lower arrow is the upper one turned half round about (12, 12): (x, y) becomes (24 - x, 24 -
// y), so the tip (19, 8.5) becomes (5, 15.5).
lumiq::GlyphPtr xbSwapGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::line(GlyphRole::Line, 4, 8.5, 19, 8.5),
        inviteShapes::polyline(GlyphRole::Line, {{15.5, 5}, {19, 8.5}, {15.5, 12}}),
        inviteShapes::line(GlyphRole::Line, 5, 15.5, 20, 15.5),
        inviteShapes::polyline(GlyphRole::Line, {{8.5, 12}, {5, 15.5}, {8.5, 19}}),
    });
    return kGlyph;
}

// The shackle starts and ends at y = 10.5, the top edge of the body, which keeps the two joined.
// The keyhole sits at the body's centre, as (10.5 + 20.5) / 2 = 15.5.
lumiq::GlyphPtr xbLockGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::box(GlyphRole::Body, 5, 10.5, 19, 20.5, 2),
        inviteShapes::polyline(GlyphRole::Line, {{8, 10.5}, {8, 7.5, 4}, {16, 7.5, 4}, {16, 10.5}}),
        inviteShapes::circle(GlyphRole::Detail, 12, 15.5, 1.3, lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

// The hook is SVG path data with relative steps: from (9.5, 9.5) the arc reaches (13.1, 11.7), the
// curve (12, 13.5) and the stem (12, 14). That leaves it straight above the dot, whose top is at
// 15.9.
lumiq::GlyphPtr xbHelpGlyph()
{
    static const lumiq::GlyphPtr kGlyph = inviteShapes::glyphOf({
        inviteShapes::circle(GlyphRole::Body, 12, 12, 9),
        inviteShapes::path(GlyphRole::Line,
                           "M9.5 9.5a2.5 2.5 0 1 1 3.6 2.2c-.7.4-1.1 1-1.1 1.8v.5"),
        inviteShapes::circle(GlyphRole::Detail, 12, 17, 1.1, lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

} // namespace xbpanel
