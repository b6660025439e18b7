/*
 * Draws the dashboard's icons from lines, polylines, boxes, circles and path strings, on a square
 * whose centre is (12, 12). The functions share one pattern: a function-local static is filled by
 * glyphOf on the first call, which C++ makes thread-safe, and later calls return a reference to
 * that same pointer. No glyph is therefore built at program start, and the functions can be called
 * in any order. Shapes name a role, Body or Detail; no colour or line width is set here. In an
 * open polyline the third number of a point is 0 at both ends and above 0 at the turn.
 */
#include "app/views/dashboard/dashboard_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::dashboard {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kDashBody = GlyphRole::Body;
constexpr GlyphRole kDashDetail = GlyphRole::Detail;

} // namespace

// The detail line ends exactly on the two long edges: x + y is 20.2 along one edge and at (13,
// 7.2), and 27.8 along the other and at (16.8, 11). Moving the outline means moving this line with
// it.
const GlyphPtr& pencilGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(
             kDashBody,
             {{4, 20, 0}, {4.6, 15.6, 0.6}, {15.6, 4.6, 1.2}, {19.4, 8.4, 1.2}, {8.4, 19.4, 0.6}},
             GlyphClosure::Closed),
         line(kDashDetail, 13, 7.2, 16.8, 11)});
    return glyph;
}

const GlyphPtr& statusGlyph()
{
    // The arc's flags (1 0) take the long way round, below the centre, so the opening is at the
    // top and the upright line passes through it at x = 12.
    static const GlyphPtr glyph = glyphOf(
        {path(kDashBody, "M7.4 6.6A7.6 7.6 0 1 0 16.6 6.6"), line(kDashDetail, 12, 3.5, 12, 11)});
    return glyph;
}

// The arc runs over the top and stays open at the foot. The needle starts at (12, 14), the centre
// of the solid dot, so the two must move together.
const GlyphPtr& speedGaugeGlyph()
{
    static const GlyphPtr glyph = glyphOf({path(kDashBody, "M4.2 17.5A8.8 8.8 0 1 1 19.8 17.5"),
                                           line(kDashDetail, 12, 14, 15.6, 9.4),
                                           circle(kDashDetail, 12, 14, 1.4, GlyphFill::Solid)});
    return glyph;
}

// The corner marks turn at (4.5, 4) and (19.5, 4), the points where the two strokes begin. Left
// and right mirror each other about x = 12, as 4.5 + 19.5 = 24.
const GlyphPtr& outboundModeGlyph()
{
    // Two strokes from the top corners meeting and running down, with the corner marks.
    static const GlyphPtr glyph =
        glyphOf({polyline(kDashBody, {{4.5, 4, 0}, {12, 11.5, 2.5}, {12, 20.5, 0}}),
                 line(kDashBody, 19.5, 4, 13.6, 9.9),
                 polyline(kDashDetail, {{4.5, 9.5, 0}, {4.5, 4, 0.5}, {10, 4, 0}}),
                 polyline(kDashDetail, {{14, 4, 0}, {19.5, 4, 0.5}, {19.5, 9.5, 0}})});
    return glyph;
}

const GlyphPtr& shieldGlyph()
{
    // The points are mirrored about x = 12, including their third values (1.5 and 4 on both
    // sides), so a change on one side needs its twin on the other.
    static const GlyphPtr glyph = glyphOf(
        {polyline(kDashBody,
                  {{12, 3, 1}, {19.5, 6, 1.5}, {19, 13, 4}, {12, 21, 1}, {5, 13, 4}, {4.5, 6, 1.5}},
                  GlyphClosure::Closed)});
    return glyph;
}

const GlyphPtr& takeoverGlyph()
{
    // The shaft ends at (16.5, 12), which is also the turning point of the arrowhead.
    static const GlyphPtr glyph =
        glyphOf({circle(kDashBody, 12, 12, 8.8), line(kDashDetail, 7.5, 12, 16.5, 12),
                 polyline(kDashDetail, {{13.5, 9, 0}, {16.5, 12, 0.4}, {13.5, 15, 0}})});
    return glyph;
}

const GlyphPtr& serviceStatusGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({circle(kDashBody, 12, 12, 8.8),
                 polyline(kDashDetail, {{8, 12.4, 0}, {10.8, 15, 0.4}, {16, 9.2, 0}})});
    return glyph;
}

const GlyphPtr& profileGlyph()
{
    // Box arguments are left, top, right and bottom edges, not a width and height: this one is 14
    // wide and 18 tall.
    static const GlyphPtr glyph = glyphOf(
        {box(kDashBody, 5, 3, 19, 21, 2.5), line(kDashDetail, 8.5, 8.5, 15.5, 8.5),
         line(kDashDetail, 8.5, 12.5, 15.5, 12.5), line(kDashDetail, 8.5, 16.5, 12.5, 16.5)});
    return glyph;
}

const GlyphPtr& proxyGroupGlyph()
{
    // Four 7-unit squares with a gap of 3 between them: 3.5 to 10.5, then 13.5 to 20.5, on both
    // axes.
    static const GlyphPtr glyph = glyphOf(
        {box(kDashBody, 3.5, 3.5, 10.5, 10.5, 2), box(kDashBody, 13.5, 3.5, 20.5, 10.5, 2),
         box(kDashBody, 3.5, 13.5, 10.5, 20.5, 2), box(kDashBody, 13.5, 13.5, 20.5, 20.5, 2)});
    return glyph;
}

const GlyphPtr& linkedNodesGlyph()
{
    // The links stop at the rims of the circles instead of running to their centres. (8.3, 10.8),
    // for example, lies about 2.6 from (6, 12), which is that circle's radius.
    static const GlyphPtr glyph =
        glyphOf({circle(kDashBody, 6, 12, 2.6), circle(kDashBody, 18, 5.5, 2.6),
                 circle(kDashBody, 18, 18.5, 2.6), line(kDashDetail, 8.3, 10.8, 15.7, 6.8),
                 line(kDashDetail, 8.3, 13.2, 15.7, 17.2)});
    return glyph;
}

const GlyphPtr& intranetGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({box(kDashBody, 3, 4, 21, 15, 2.5), line(kDashDetail, 12, 15, 12, 19),
                 line(kDashDetail, 7.5, 19.5, 16.5, 19.5)});
    return glyph;
}

const GlyphPtr& memoryGlyph()
{
    // The four pins touch the outer box at y = 6 and y = 18, and stand in line with the inner
    // box's sides at x = 9.5 and 14.5.
    static const GlyphPtr glyph =
        glyphOf({box(kDashBody, 6, 6, 18, 18, 2.5), box(kDashDetail, 9.5, 9.5, 14.5, 14.5, 1),
                 line(kDashDetail, 9.5, 3, 9.5, 6), line(kDashDetail, 14.5, 3, 14.5, 6),
                 line(kDashDetail, 9.5, 18, 9.5, 21), line(kDashDetail, 14.5, 18, 14.5, 21)});
    return glyph;
}

const GlyphPtr& uploadGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kDashBody, 12, 20, 12, 4.5),
                 polyline(kDashBody, {{6, 10.5, 0}, {12, 4.5, 0.6}, {18, 10.5, 0}})});
    return glyph;
}

// This is uploadGlyph turned over, each y replaced by 24 - y (4.5 becomes 19.5, 10.5 becomes
// 13.5), so the pair stays matched only if both are edited.
const GlyphPtr& downloadGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kDashBody, 12, 4, 12, 19.5),
                 polyline(kDashBody, {{6, 13.5, 0}, {12, 19.5, 0.6}, {18, 13.5, 0}})});
    return glyph;
}

const GlyphPtr& tableGlyph()
{
    // The inner lines stop 0.2 short of the box's edges, and the column line begins at y = 9.5, on
    // the first row line, which leaves the top row undivided.
    static const GlyphPtr glyph =
        glyphOf({box(kDashBody, 3, 4, 21, 20, 2.5), line(kDashDetail, 3.2, 9.5, 20.8, 9.5),
                 line(kDashDetail, 3.2, 14.8, 20.8, 14.8), line(kDashDetail, 9.5, 9.5, 9.5, 19.8)});
    return glyph;
}

const GlyphPtr& ruleModeGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {box(kDashBody, 3, 4, 21, 20, 3), circle(kDashDetail, 7, 8, 1.1, GlyphFill::Solid),
         circle(kDashDetail, 7, 12, 1.1, GlyphFill::Solid),
         circle(kDashDetail, 7, 16, 1.1, GlyphFill::Solid), line(kDashDetail, 10.8, 8, 17.2, 8),
         line(kDashDetail, 10.8, 12, 17.2, 12), line(kDashDetail, 10.8, 16, 17.2, 16)});
    return glyph;
}

const GlyphPtr& globalModeGlyph()
{
    // The inner ellipse is drawn as two half arcs because an SVG arc whose start and end coincide
    // draws nothing.
    static const GlyphPtr glyph =
        glyphOf({circle(kDashBody, 12, 12, 8.8),
                 path(kDashDetail, "M12 3.2A3.8 8.8 0 1 0 12 20.8A3.8 8.8 0 1 0 12 3.2"),
                 line(kDashDetail, 3.2, 12, 20.8, 12)});
    return glyph;
}

// The arcs' end points lie on the circle of radius 8.8 around (12, 12). If the radius changes they
// have to be worked out again, or the arcs no longer share the dot's centre.
const GlyphPtr& directModeGlyph()
{
    // Two arcs of 2.7018 rad each, leaving a gap on either side of the centre dot.
    static const GlyphPtr glyph =
        glyphOf({path(kDashBody, "M3.412 10.081A8.8 8.8 0 0 1 20.588 10.08"),
                 path(kDashBody, "M20.588 13.92A8.8 8.8 0 0 1 3.412 13.919"),
                 circle(kDashDetail, 12, 12, 2, GlyphFill::Solid)});
    return glyph;
}

// The path begins beside the arrowhead and runs anticlockwise on screen to (20, 12), so the arrow
// sits at the path's start. The large-arc flag is needed: without it the short piece across the
// opening would be drawn instead.
const GlyphPtr& restartGlyph()
{
    // A circle open at the top right, its arrowhead pointing on round.
    static const GlyphPtr glyph =
        glyphOf({path(kDashBody, "M19.2 8.2A8 8 0 1 0 20 12"),
                 polyline(kDashBody, {{19.6, 3.6, 0}, {19.4, 8.4, 0.5}, {14.8, 8, 0}})});
    return glyph;
}

// The outline ends at x = 8.5 and x = 15.5 on y = 17.5, and the arrowhead, 9 to 15 wide, fits
// between those ends.
const GlyphPtr& cloudDownloadGlyph()
{
    // A cloud open at its foot, where the arrow comes down through it.
    static const GlyphPtr glyph = glyphOf(
        {path(kDashBody,
              "M8.5 17.5H7A4.5 4.5 0 0 1 6.4 8.54A6 6 0 0 1 17.9 9.6A4 4 0 0 1 17 17.5H15.5"),
         line(kDashDetail, 12, 11, 12, 20.5),
         polyline(kDashDetail, {{9, 17.6, 0}, {12, 20.6, 0.4}, {15, 17.6, 0}})});
    return glyph;
}

// Close to serviceStatusGlyph but with a slightly wider tick; the two are separate, so editing one
// leaves the other as it is.
const GlyphPtr& checkCircleGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({circle(kDashBody, 12, 12, 8.8),
                 polyline(kDashDetail, {{7.8, 12.2, 0}, {10.6, 15, 0.4}, {16.2, 9.2, 0}})});
    return glyph;
}

const GlyphPtr& crossGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kDashBody, 6.5, 6.5, 17.5, 17.5), line(kDashBody, 17.5, 6.5, 6.5, 17.5)});
    return glyph;
}

const GlyphPtr& copyGlyph()
{
    // The back sheet is drawn by its left and top edges alone. It has the front box's size, 12 by
    // 13.5, and is shifted 4.5 up and left, with the same corner value of 2.5.
    static const GlyphPtr glyph =
        glyphOf({box(kDashBody, 8.5, 7.5, 20.5, 21, 2.5),
                 polyline(kDashDetail, {{4, 16.5, 0}, {4, 3, 2.5}, {16, 3, 0}})});
    return glyph;
}

const GlyphPtr& wirelessGlyph()
{
    // Both arcs are centred close to the dot at (12, 18), so they look like rings spreading from
    // it.
    static const GlyphPtr glyph = glyphOf({path(kDashBody, "M4 10.2A11.3 11.3 0 0 1 20 10.2"),
                                           path(kDashDetail, "M7.6 13.8A6.2 6.2 0 0 1 16.4 13.8"),
                                           circle(kDashDetail, 12, 18, 1.6, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& signalOffGlyph()
{
    // The first three shapes repeat wirelessGlyph's, so a change there has to be made here too for
    // the pair to match.
    static const GlyphPtr glyph = glyphOf({path(kDashBody, "M4 10.2A11.3 11.3 0 0 1 20 10.2"),
                                           path(kDashDetail, "M7.6 13.8A6.2 6.2 0 0 1 16.4 13.8"),
                                           circle(kDashDetail, 12, 18, 1.6, GlyphFill::Solid),
                                           line(kDashBody, 4.5, 3.5, 19.5, 20.5)});
    return glyph;
}

// The two meridians share end points and radius; the last arc flag, 0 or 1, makes one bulge to the
// left and the other to the right.
const GlyphPtr& globeGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({circle(kDashBody, 12, 12, 8.8), line(kDashDetail, 3.5, 12, 20.5, 12),
                 path(kDashDetail, "M12 3.2A12 12 0 0 0 12 20.8"),
                 path(kDashDetail, "M12 3.2A12 12 0 0 1 12 20.8")});
    return glyph;
}

const GlyphPtr& boltGlyph()
{
    // The outline maps onto itself under a half turn about (12, 12): (5, 13.5) pairs with (19,
    // 10.5), for instance.
    static const GlyphPtr glyph =
        glyphOf({path(kDashBody, "M13.5 2.5 L5 13.5 L11.5 13.5 L10.5 21.5 L19 10.5 L12.5 10.5 Z")});
    return glyph;
}

const GlyphPtr& slidersGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kDashBody, 4, 6, 20, 6), line(kDashBody, 4, 12, 20, 12),
                 line(kDashBody, 4, 18, 20, 18), circle(kDashDetail, 15, 6, 2.2, GlyphFill::Solid),
                 circle(kDashDetail, 8, 12, 2.2, GlyphFill::Solid),
                 circle(kDashDetail, 13, 18, 2.2, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& plusGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kDashBody, 5, 12, 19, 12), line(kDashBody, 12, 5, 12, 19)});
    return glyph;
}

// The stroke is the same as plusGlyph's horizontal one, so the two signs line up.
const GlyphPtr& minusGlyph()
{
    static const GlyphPtr glyph = glyphOf({line(kDashBody, 5, 12, 19, 12)});
    return glyph;
}

const GlyphPtr& eyeGlyph()
{
    // The path is split over two adjacent literals that the language joins. The space after the
    // last 12 of the first keeps it apart from 18.5; without it the number would read 1218.5. Each
    // S takes its first control point by mirroring the previous one, which keeps the lids smooth
    // at x = 12.
    static const GlyphPtr glyph =
        glyphOf({path(kDashBody, "M2.5 12C5 7.5 8.3 5.5 12 5.5S19 7.5 21.5 12C19 16.5 15.7 18.5 12 "
                                 "18.5S5 16.5 2.5 12Z"),
                 circle(kDashDetail, 12, 12, 3)});
    return glyph;
}

// The lower arrow is the upper one after a half turn about (12, 12): the tip (19, 8) becomes (5,
// 16).
const GlyphPtr& swapGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kDashBody, 4, 8, 19, 8),
                 polyline(kDashBody, {{15.5, 4.5, 0}, {19, 8, 0.5}, {15.5, 11.5, 0}}),
                 line(kDashBody, 20, 16, 5, 16),
                 polyline(kDashBody, {{8.5, 12.5, 0}, {5, 16, 0.5}, {8.5, 19.5, 0}})});
    return glyph;
}

} // namespace views::dashboard
