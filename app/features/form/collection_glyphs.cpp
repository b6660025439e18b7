/*
 * Draws the editors' icons from lines, circles and paths. Each function builds its glyph on the
 * first call in a function-local static and returns a reference to that same pointer from then on,
 * so callers share one glyph. C++ runs such an initialization once, even when first calls overlap.
 */
#include "app/features/form/collection_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace features::form {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

} // namespace

const GlyphPtr& addEntryGlyph()
{
    // A plus inside a circle.
    static const GlyphPtr glyph =
        glyphOf({circle(GlyphRole::Body, 12, 12, 9), line(GlyphRole::Detail, 12, 7.5, 12, 16.5),
                 line(GlyphRole::Detail, 7.5, 12, 16.5, 12)});
    return glyph;
}

// Both strokes are 14 long and cross at (12, 12).
const GlyphPtr& addMenuGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(GlyphRole::Line, 12, 5, 12, 19), line(GlyphRole::Line, 5, 12, 19, 12)});
    return glyph;
}

// The detail line is the pencil's blunt edge, (15.6, 4.6) to (19.4, 8.4), shifted by (-2.6, 2.6);
// move the two together.
const GlyphPtr& quickEditGlyph()
{
    // A pencil writing down to the left.
    static const GlyphPtr glyph = glyphOf(
        {polyline(
             GlyphRole::Body,
             {{4, 20, 0}, {4.6, 15.6, 0.6}, {15.6, 4.6, 1.2}, {19.4, 8.4, 1.2}, {8.4, 19.4, 0.6}},
             GlyphClosure::Closed),
         line(GlyphRole::Detail, 13, 7.2, 16.8, 11)});
    return glyph;
}

// The outline maps onto itself under a half turn about (12, 12): (5, 13.5) pairs with (19, 10.5).
const GlyphPtr& quickActionsGlyph()
{
    // A lightning bolt.
    static const GlyphPtr glyph = glyphOf(
        {path(GlyphRole::Body, "M13.5 2.5 L5 13.5 L11.5 13.5 L10.5 21.5 L19 10.5 L12.5 10.5 Z")});
    return glyph;
}

// The lid overhangs the body by 2 on both sides, and the grooves mirror each other about x = 12.
const GlyphPtr& deleteSelectedGlyph()
{
    // A bin with its lid and two grooves.
    static const GlyphPtr glyph =
        glyphOf({path(GlyphRole::Body, "M6.5 7.5 L7.5 20 L16.5 20 L17.5 7.5 Z"),
                 line(GlyphRole::Line, 4.5, 7.5, 19.5, 7.5),
                 path(GlyphRole::Line, "M9.5 7.5 L9.5 4.5 L14.5 4.5 L14.5 7.5", GlyphFill::Outline),
                 line(GlyphRole::Detail, 10.3, 10.5, 10.6, 17),
                 line(GlyphRole::Detail, 13.7, 10.5, 13.4, 17)});
    return glyph;
}

// The back box shows just its top and right edges, as the front one hides the rest.
const GlyphPtr& selectAllGlyph()
{
    // Two stacked boxes, the front one ticked.
    static const GlyphPtr glyph =
        glyphOf({path(GlyphRole::Line, "M7 4.5 L19.5 4.5 L19.5 17", GlyphFill::Outline),
                 path(GlyphRole::Body, "M4.5 7.5 L16.5 7.5 L16.5 19.5 L4.5 19.5 Z"),
                 polyline(GlyphRole::Detail, {{7.5, 13.5, 0}, {9.8, 15.8, 0}, {13.8, 11, 0}})});
    return glyph;
}

// The arc ends at (8, 6.9), the arrowhead's middle point, so both must change together.
const GlyphPtr& resetChangesGlyph()
{
    // An arrow turning back on itself.
    static const GlyphPtr glyph =
        glyphOf({path(GlyphRole::Line, "M5.5 12 A6.5 6.5 0 1 0 8 6.9", GlyphFill::Outline),
                 polyline(GlyphRole::Line, {{4.5, 4, 0}, {8, 6.9, 0}, {5, 10, 0}})});
    return glyph;
}

} // namespace features::form
