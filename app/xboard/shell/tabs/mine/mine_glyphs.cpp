/*
 * Describes the tab's icons as strokes, arcs, boxes and circles in grid coordinates, with y
 * growing downwards. Each function keeps its glyph in a local static, so the shapes are put
 * together on the first call and later calls return the same glyph. Size and colour are left to
 * whoever draws the glyph.
 */
#include "app/xboard/shell/tabs/mine/mine_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <numbers>
#include <vector>

namespace xbpanel {
namespace {

using lumiq::GlyphRole;
using MineGlyphPoints = std::vector<lumiq::GlyphVertex>;
namespace shapes = lumiq::glyph_shapes;

// Strokes are open unless the caller asks otherwise. The book's cover is the one closed here: its
// last point (16, 5) joins back to its first (12, 6.5).
lumiq::GlyphShapePtr mineStroke(MineGlyphPoints points,
                                lumiq::GlyphClosure closure = lumiq::GlyphClosure::Open)
{
    return std::make_shared<lumiq::GlyphPolyline>(GlyphRole::Line, std::move(points), closure);
}

} // namespace

lumiq::GlyphPtr xbMenuBookGlyph()
{
    // The cover mirrors about x = 12, with its sides at 3.5 and 20.5 both 8.5 away. The spine ends
    // on the cover's own points at y 6.5 and 19.5, so these have to move together.
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        mineStroke({{12, 6.5, 1},
                    {8, 5, 1},
                    {3.5, 5, 1},
                    {3.5, 18, 1},
                    {8, 18, 1},
                    {12, 19.5, 1},
                    {16, 18, 1},
                    {20.5, 18, 1},
                    {20.5, 5, 1},
                    {16, 5, 1}},
                   lumiq::GlyphClosure::Closed),
        mineStroke({{12, 6.5}, {12, 19.5}}),
        mineStroke({{6, 9}, {9.5, 9}}),
        mineStroke({{14.5, 9}, {18, 9}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbSupportAgentGlyph()
{
    constexpr double pi = std::numbers::pi;
    // The arc sweeps half a turn of radius 7.5 around x = 12, so its ends lie at x 4.5 and 19.5,
    // the middles of the two side boxes.
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 12, 11, 7.5, pi, pi),
        shapes::box(GlyphRole::Body, 3, 10.5, 6, 15.5, 1.2),
        shapes::box(GlyphRole::Body, 18, 10.5, 21, 15.5, 1.2),
        shapes::circle(GlyphRole::Body, 12, 12, 3.2),
        mineStroke({{19.5, 15.5, 1}, {19.5, 18, 2}, {15, 19.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbShareGlyph()
{
    // The connecting strokes stop just outside the circles: (8.7, 10.7) is about 2.56 from the
    // centre (6.5, 12), whose radius is 2.5.
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 17.5, 5.5, 2.5),
        shapes::circle(GlyphRole::Body, 6.5, 12, 2.5),
        shapes::circle(GlyphRole::Body, 17.5, 18.5, 2.5),
        mineStroke({{8.7, 10.7}, {15.3, 6.8}}),
        mineStroke({{8.7, 13.3}, {15.3, 17.2}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbLogoutGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        mineStroke({{13, 4, 1}, {5, 4, 1}, {5, 20, 1}, {13, 20, 1}}),
        mineStroke({{10, 12}, {20, 12}}),
        mineStroke({{16.5, 8.5}, {20, 12}, {16.5, 15.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbLoginGlyph()
{
    // The frame is the logout frame mirrored about x = 12, but the arrow still points right, so
    // here it runs into the frame, from 4 to 14, instead of out of it.
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        mineStroke({{11, 4, 1}, {19, 4, 1}, {19, 20, 1}, {11, 20, 1}}),
        mineStroke({{4, 12}, {14, 12}}),
        mineStroke({{10.5, 8.5}, {14, 12}, {10.5, 15.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbEventGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 4, 5.5, 20, 20, 2),
        mineStroke({{4, 10}, {20, 10}}),
        mineStroke({{8, 3.5}, {8, 7}}),
        mineStroke({{16, 3.5}, {16, 7}}),
        shapes::box(GlyphRole::Detail, 13.5, 13.5, 16.5, 16.5, 0.5),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbAutorenewGlyph()
{
    constexpr double pi = std::numbers::pi;
    // Both arcs sweep 135° and start half a turn apart, which leaves two gaps of 45°. The
    // arrowheads are half-turn images too: (5.6, 8.4) and (18.4, 15.6) add up to (24, 24).
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 12, 12, 7, -0.85 * pi, 0.75 * pi),
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 12, 12, 7, 0.15 * pi, 0.75 * pi),
        mineStroke({{5.2, 4.6}, {5.6, 8.4}, {9.2, 7.6}}),
        mineStroke({{18.8, 19.4}, {18.4, 15.6}, {14.8, 16.4}}),
    });
    return kGlyph;
}

} // namespace xbpanel
