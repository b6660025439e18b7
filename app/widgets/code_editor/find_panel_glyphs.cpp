/*
 * Draws the find panel's icons from strokes and circles, with y growing downwards. Each glyph is
 * built on the first call and kept in a function-local static, so later calls share one object.
 */
#include "app/widgets/code_editor/find_panel_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <vector>

namespace code_editor {
namespace {

using lumiq::GlyphCircle;
using lumiq::GlyphFill;
using lumiq::GlyphPolyline;
using lumiq::GlyphRole;
using lumiq::glyph_shapes::glyphOf;
using FindGlyphPoints = std::vector<lumiq::GlyphVertex>;

lumiq::GlyphShapePtr findStroke(FindGlyphPoints points)
{
    return std::make_shared<GlyphPolyline>(GlyphRole::Line, std::move(points));
}

} // namespace

lumiq::GlyphPtr chevronUpGlyph()
{
    // The middle point has the smallest y, 9 against 15, so the tip points up.
    static const lumiq::GlyphPtr kGlyph = glyphOf({findStroke({{6, 15}, {12, 9}, {18, 15}})});
    return kGlyph;
}

lumiq::GlyphPtr chevronDownFindGlyph()
{
    // The up chevron mirrored about y = 12: each y becomes 24 - y, so 15 turns into 9 and 9 into
    // 15.
    static const lumiq::GlyphPtr kGlyph = glyphOf({findStroke({{6, 9}, {12, 15}, {18, 9}})});
    return kGlyph;
}

lumiq::GlyphPtr swapArrowsGlyph()
{
    // The lower arrow is the upper one turned half round about (12, 12): (4, 8) becomes (20, 16).
    static const lumiq::GlyphPtr kGlyph =
        glyphOf({findStroke({{4, 8}, {18, 8}}), findStroke({{14, 4}, {18, 8}, {14, 12}}),
                 findStroke({{20, 16}, {6, 16}}), findStroke({{10, 12}, {6, 16}, {10, 20}})});
    return kGlyph;
}

lumiq::GlyphPtr matchCaseGlyph()
{
    // "A": two legs and a bar; "a": a bowl and its stem.
    static const lumiq::GlyphPtr kGlyph = glyphOf(
        {findStroke({{2.5, 18}, {7.5, 6}, {12.5, 18}}), findStroke({{4.6, 13.5}, {10.4, 13.5}}),
         std::make_shared<GlyphCircle>(GlyphRole::Line, 17.5, 15, 3),
         findStroke({{20.5, 11}, {20.5, 18}})});
    return kGlyph;
}

lumiq::GlyphPtr regexGlyph()
{
    // The three strokes of the star cross at (16, 9), about 60 degrees apart.
    static const lumiq::GlyphPtr kGlyph =
        glyphOf({std::make_shared<GlyphCircle>(GlyphRole::Line, 6, 17.5, 1.6, GlyphFill::Solid),
                 findStroke({{16, 4}, {16, 14}}), findStroke({{11.7, 6.5}, {20.3, 11.5}}),
                 findStroke({{11.7, 11.5}, {20.3, 6.5}})});
    return kGlyph;
}

} // namespace code_editor
