/*
 * Draws the panel's feedback icons from arcs, circles and polylines in a shared 24-unit coordinate
 * space, with y growing downwards. Each function builds its glyph on the first call, in a static
 * local, and returns the same shared glyph from then on.
 */
#include "app/xboard/widgets/xb_feedback_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <numbers>
#include <vector>

namespace xbpanel {
namespace {

using lumiq::GlyphRole;
using XbGlyphPoints = std::vector<lumiq::GlyphVertex>;

// Open by default, so two points make a plain stroke; outlines that must join up pass Closed to
// GlyphPolyline directly.
lumiq::GlyphShapePtr xbStroke(XbGlyphPoints points,
                              lumiq::GlyphClosure closure = lumiq::GlyphClosure::Open)
{
    return std::make_shared<lumiq::GlyphPolyline>(GlyphRole::Line, std::move(points), closure);
}

} // namespace

lumiq::GlyphPtr xbCloudOffGlyph()
{
    constexpr double pi = std::numbers::pi;
    // The arcs run clockwise and meet the base line: the right one goes from (18, 11) round to
    // (18, 18), the left one from (6, 18) up to (6, 11), and the top one spans (6.5, 11) to (17.5,
    // 11). Moving one means moving its neighbours.
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 12, 11, 5.5, pi, pi),
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 18, 14.5, 3.5, -pi / 2, pi),
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 6, 14.5, 3.5, pi / 2, pi),
        xbStroke({{6, 18}, {18, 18}}),
        xbStroke({{3.5, 3.5}, {20.5, 20.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbRefreshGlyph()
{
    constexpr double pi = std::numbers::pi;
    // The negative sweep runs anticlockwise through 288 degrees, leaving a gap of 72. The arc
    // starts at about (16.95, 7.05), where the arrowhead has its corner at (17, 7.1).
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphArc>(GlyphRole::Line, 12, 12, 7, -pi / 4, -1.6 * pi),
        xbStroke({{17, 3.5, 0.6}, {17, 7.1, 0.6}, {13.4, 7.1}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbInfoGlyph()
{
    // The dot ends at 7.8 + 1.1 = 8.9 and the stem starts at 11, which keeps them apart.
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphCircle>(GlyphRole::Body, 12, 12, 9),
        xbStroke({{12, 11}, {12, 16.5}}),
        std::make_shared<lumiq::GlyphCircle>(GlyphRole::Detail, 12, 7.8, 1.1,
                                             lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbHourglassGlyph()
{
    // The outline mirrors about x = 12 and narrows to a neck from 11.1 to 12.9 at y = 12. The
    // solid triangle lies wholly in the lower half.
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphPolyline>(GlyphRole::Body,
                                               XbGlyphPoints{{7.5, 4},
                                                             {16.5, 4},
                                                             {16.5, 7.5, 2},
                                                             {12.9, 12, 1.2},
                                                             {16.5, 16.5, 2},
                                                             {16.5, 20},
                                                             {7.5, 20},
                                                             {7.5, 16.5, 2},
                                                             {11.1, 12, 1.2},
                                                             {7.5, 7.5, 2}},
                                               lumiq::GlyphClosure::Closed),
        xbStroke({{5.5, 4}, {18.5, 4}}),
        xbStroke({{5.5, 20}, {18.5, 20}}),
        std::make_shared<lumiq::GlyphPolyline>(
            GlyphRole::Detail, XbGlyphPoints{{9.6, 18.4, 0.6}, {14.4, 18.4, 0.6}, {12, 15.6, 0.6}},
            lumiq::GlyphClosure::Closed, lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbWarningGlyph()
{
    // The bar ends at 13.5 and the dot begins at 16.6 - 1.1 = 15.5, so a gap of 2 remains.
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphPolyline>(
            GlyphRole::Body, XbGlyphPoints{{12, 3.5, 2}, {21, 19.5, 2}, {3, 19.5, 2}},
            lumiq::GlyphClosure::Closed),
        xbStroke({{12, 9.5}, {12, 13.5}}),
        std::make_shared<lumiq::GlyphCircle>(GlyphRole::Detail, 12, 16.6, 1.1,
                                             lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

} // namespace xbpanel
