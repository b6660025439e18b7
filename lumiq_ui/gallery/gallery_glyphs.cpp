/*
 * Builds four line glyphs from polylines and a circle, each on the first call of its function;
 * later calls return the same shared, constant glyph, so callers can ask for one on every build
 * without making it again.
 */
#include "lumiq_ui/gallery/gallery_glyphs.h"

#include <vector>

namespace lumiq::gallery {
namespace {

using V = std::vector<GlyphVertex>;

} // namespace

GlyphPtr plusGlyph()
{
    static const GlyphPtr kPlus = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{12, 5}, {12, 19}}),
               std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{5, 12}, {19, 12}})},
              false});
    return kPlus;
}

GlyphPtr searchGlyph()
{
    // The handle starts 4 right of and 4 below the circle's centre, about 5.66 away, so it meets
    // the rim of radius 5.5 from outside.
    static const GlyphPtr kSearch = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Line, 10.5, 10.5, 5.5),
               std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{14.5, 14.5}, {19, 19}})},
              false});
    return kSearch;
}

GlyphPtr binGlyph()
{
    // The body and the handle both start and end at y 6.5, on the lid's line.
    static const GlyphPtr kBin = std::make_shared<const Glyph>(Glyph{
        {std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{4.5, 6.5}, {19.5, 6.5}}),
         std::make_shared<GlyphPolyline>(
             GlyphRole::Line, V{{6.5, 6.5}, {7.5, 19.5, 1.2}, {16.5, 19.5, 1.2}, {17.5, 6.5}}),
         std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                         V{{9.5, 6.5}, {10, 4}, {14, 4}, {14.5, 6.5}})},
        false});
    return kBin;
}

GlyphPtr backGlyph()
{
    static const GlyphPtr kBack = std::make_shared<const Glyph>(Glyph{
        {std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{15, 5}, {8, 12}, {15, 19}})}, false});
    return kBack;
}

} // namespace lumiq::gallery
