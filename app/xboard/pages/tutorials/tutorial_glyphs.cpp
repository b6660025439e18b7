/*
 * Draws the tutorial pages' icons from filled-role boxes, a circle and open strokes. Each function
 * assembles its icon once, in a function-local static on the first call, and afterwards returns
 * the same shared object, so a widget may ask for it on every build at no cost.
 */
#include "app/xboard/pages/tutorials/tutorial_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <vector>

namespace xbpanel {
namespace {

using lumiq::GlyphRole;
namespace shapes = lumiq::glyph_shapes;

// Taking the points by value lets a braced list be moved into the shape without another copy.
lumiq::GlyphShapePtr tutorialStroke(std::vector<lumiq::GlyphVertex> points)
{
    return std::make_shared<lumiq::GlyphPolyline>(GlyphRole::Line, std::move(points),
                                                  lumiq::GlyphClosure::Open);
}

} // namespace

lumiq::GlyphPtr xbArticleGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 4.5, 4, 19.5, 20, 2),
        tutorialStroke({{8, 9}, {16, 9}}),
        tutorialStroke({{8, 12.5}, {16, 12.5}}),
        tutorialStroke({{8, 16}, {13, 16}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbBookGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 5.5, 3.5, 18.5, 20.5, 1.5),
        tutorialStroke({{9, 3.5}, {9, 20.5}}),
        tutorialStroke({{11.5, 8}, {16, 8}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbImageGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 4, 4, 20, 20, 2),
        shapes::circle(GlyphRole::Detail, 9, 9, 1.6),
        tutorialStroke({{5, 17.5}, {10, 12.5}, {13, 15.5}, {15.5, 13}, {19, 16.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbBrokenImageGlyph()
{
    // One stroke draws the whole frame: from (20, 11) over the top to (4, 13), zigzag across to
    // (20, 14), then round the bottom to (4, 16). The gaps on both sides are what makes it look
    // torn.
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        tutorialStroke({{20, 11},
                        {20, 4, 2},
                        {4, 4, 2},
                        {4, 13},
                        {8, 10},
                        {12, 14},
                        {16, 10},
                        {20, 14},
                        {20, 20, 2},
                        {4, 20, 2},
                        {4, 16}}),
    });
    return kGlyph;
}

} // namespace xbpanel
