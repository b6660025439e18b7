/*
 * Draws the Home icons from lines, polylines, circles, boxes and SVG path strings whose
 * coordinates fit a 24-unit square with its middle at 12, 12 and y pointing down. Each function
 * keeps its glyph in a local static: the first call builds it, and later calls return a reference
 * to the same pointer. The role given to each shape, Body, Line or Detail, is passed on to the
 * glyph with its geometry.
 */
#include "app/xboard/shell/tabs/home/home_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {
namespace {
using lumiq::GlyphRole;
namespace shapes = lumiq::glyph_shapes;
} // namespace

// The arc takes the long way round through the bottom, from x 7.2 to 16.8 at y 6.4, leaving a gap
// at the top for the vertical stroke.
const lumiq::GlyphPtr& homePowerGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 12, 3.5, 12, 11.5),
        shapes::path(GlyphRole::Line, "M7.2 6.4A7.5 7.5 0 1 0 16.8 6.4"),
    });
    return glyph;
}

// From the top point at 12, 3 the outline follows the right edge at x 19 down to the tip at 12,
// 21, then returns along x 5.
const lumiq::GlyphPtr& homeShieldGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::path(GlyphRole::Body, "M12 3l7 3v5.5c0 4.4-3 8.1-7 9.5-4-1.4-7-5.1-7-9.5V6z"),
    });
    return glyph;
}

// Repeats the path of homeShieldGlyph under the tick, so a change to the shield has to be made in
// both for them to match.
const lumiq::GlyphPtr& homeVerifiedGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::path(GlyphRole::Body, "M12 3l7 3v5.5c0 4.4-3 8.1-7 9.5-4-1.4-7-5.1-7-9.5V6z"),
        shapes::polyline(GlyphRole::Detail, {{9, 12}, {11.2, 14.2}, {15.2, 10}}),
    });
    return glyph;
}

// The bars stand 2 units either side of the centre, at x 10 and 14.
const lumiq::GlyphPtr& homePauseGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::line(GlyphRole::Detail, 10, 9, 10, 15),
        shapes::line(GlyphRole::Detail, 14, 9, 14, 15),
    });
    return glyph;
}

// The shackle's ends rest on y 10.5, the top edge of the body box, so moving that edge means
// moving both ends.
const lumiq::GlyphPtr& homeLockGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 5, 10.5, 19, 20.5, 2),
        shapes::polyline(GlyphRole::Line, {{8, 10.5}, {8, 7.5, 4}, {16, 7.5, 4}, {16, 10.5}}),
        shapes::line(GlyphRole::Detail, 12, 14.5, 12, 16.5),
    });
    return glyph;
}

// The head ends at y 11.8 and the shoulders start at 14, which keeps a gap between them.
const lumiq::GlyphPtr& homePersonGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 8, 3.8),
        shapes::path(GlyphRole::Body, "M4.5 20c0-3.6 3.4-6 7.5-6s7.5 2.4 7.5 6z"),
    });
    return glyph;
}

// The shaft's end and the middle point of the head share 12, 19, so they must move together.
const lumiq::GlyphPtr& homeArrowDownGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 12, 4, 12, 19),
        shapes::polyline(GlyphRole::Line, {{6, 13}, {12, 19}, {18, 13}}),
    });
    return glyph;
}

// The down arrow mirrored about y 12: 19 becomes 5 and 13 becomes 11.
const lumiq::GlyphPtr& homeArrowUpGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 12, 20, 12, 5),
        shapes::polyline(GlyphRole::Line, {{6, 11}, {12, 5}, {18, 11}}),
    });
    return glyph;
}

// The peak at 6 and the trough at 18 lie equally far from the baseline at 12.
const lumiq::GlyphPtr& homePingGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::polyline(GlyphRole::Line,
                         {{3, 12}, {7, 12}, {9.5, 6}, {14, 18}, {16.5, 12}, {21, 12}}),
    });
    return glyph;
}

// Closed joins the last point, 12.5, 10, back to the first, 13, 3.
const lumiq::GlyphPtr& homeBoltGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::polyline(GlyphRole::Body,
                         {{13, 3}, {5.5, 13.5}, {11.5, 13.5}, {10.5, 21}, {18.5, 10}, {12.5, 10}},
                         lumiq::GlyphClosure::Closed),
    });
    return glyph;
}

// The two adjacent literals join into one path string, the closed meridian, which is 7.6 wide at
// the equator.
const lumiq::GlyphPtr& homeGlobeGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::line(GlyphRole::Detail, 3, 12, 21, 12),
        shapes::path(GlyphRole::Line, "M12 3c2.5 2.6 3.8 5.6 3.8 9s-1.3 6.4-3.8 9"
                                      "c-2.5-2.6-3.8-5.6-3.8-9s1.3-6.4 3.8-9z"),
    });
    return glyph;
}

// The stem from the upper box meets the bar at y 12, whose ends drop to the tops of the lower
// boxes at their centres, x 6 and 18.
const lumiq::GlyphPtr& homeLanGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 9, 3, 15, 8, 1),
        shapes::box(GlyphRole::Body, 3, 16, 9, 21, 1),
        shapes::box(GlyphRole::Body, 15, 16, 21, 21, 1),
        shapes::polyline(GlyphRole::Line, {{12, 8}, {12, 12}}),
        shapes::polyline(GlyphRole::Line, {{6, 16}, {6, 12}, {18, 12}, {18, 16}}),
    });
    return glyph;
}

// Each knob is centred on its line, one left of the middle and one right.
const lumiq::GlyphPtr& homeTuneGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 4, 7, 20, 7),
        shapes::line(GlyphRole::Line, 4, 17, 20, 17),
        shapes::circle(GlyphRole::Body, 9, 7, 2.2),
        shapes::circle(GlyphRole::Body, 15, 17, 2.2),
    });
    return glyph;
}

// The two tracks cross at 12, 12, and each arrowhead has its tip at a track's end, at x 20.
const lumiq::GlyphPtr& homeShuffleGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::polyline(GlyphRole::Line, {{4, 7}, {8, 7}, {16, 17}, {20, 17}}),
        shapes::polyline(GlyphRole::Line, {{4, 17}, {8, 17}, {16, 7}, {20, 7}}),
        shapes::polyline(GlyphRole::Line, {{17.5, 4.5}, {20, 7}, {17.5, 9.5}}),
        shapes::polyline(GlyphRole::Line, {{17.5, 14.5}, {20, 17}, {17.5, 19.5}}),
    });
    return glyph;
}

// The hook ends at y 14 and the dot begins at 16.4, so the two stay apart.
const lumiq::GlyphPtr& homeHelpGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::path(GlyphRole::Line, "M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.7.3-1 .9-1 1.7v.5"),
        shapes::circle(GlyphRole::Detail, 12, 17, 0.6),
    });
    return glyph;
}

// Both hands start from the centre: one runs 5 up, the other 3.5 right and 2 down.
const lumiq::GlyphPtr& homeClockGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::polyline(GlyphRole::Detail, {{12, 7}, {12, 12}, {15.5, 14}}),
    });
    return glyph;
}

const lumiq::GlyphPtr& homeErrorGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::line(GlyphRole::Detail, 12, 7.5, 12, 13),
        shapes::circle(GlyphRole::Detail, 12, 16.5, 0.6),
    });
    return glyph;
}

// Two separate clockwise arcs, with one gap at the top between x 11 and 13 and another at the
// lower left.
const lumiq::GlyphPtr& homeDataUsageGlyph()
{
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::path(GlyphRole::Line, "M13 3.1A9 9 0 1 1 4.6 15.5"),
        shapes::path(GlyphRole::Line, "M3.3 12.5A9 9 0 0 1 11 3.1"),
    });
    return glyph;
}

} // namespace xbpanel
