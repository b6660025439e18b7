#include "app/views/resources/resources_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::resources {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kBody = GlyphRole::Body;
constexpr GlyphRole kDetail = GlyphRole::Detail;

} // namespace

const GlyphPtr& syncGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {path(kBody, "M4.5 11A7.5 7.5 0 0 1 18 7.5"), path(kBody, "M19.5 13A7.5 7.5 0 0 1 6 16.5"),
         polyline(kDetail, {{18.5, 3.5, 0}, {18.5, 7.5, 0.5}, {14.5, 7.5, 0}}),
         polyline(kDetail, {{5.5, 20.5, 0}, {5.5, 16.5, 0.5}, {9.5, 16.5, 0}})});
    return glyph;
}

const GlyphPtr& editGlyph()
{
    // A pencil lying from the lower left to the upper right, its tip at the bottom.
    static const GlyphPtr glyph = glyphOf(
        {path(kBody, "M15.5 5.5L18.5 8.5L9 18L5 19L6 15Z"), line(kDetail, 13.5, 7.5, 16.5, 10.5)});
    return glyph;
}

const GlyphPtr& copyLinkGlyph()
{
    // Two links of a chain.
    static const GlyphPtr glyph =
        glyphOf({path(kBody, "M10.5 13.5a3.5 3.5 0 0 0 5 0l3-3a3.5 3.5 0 0 0-5-5l-1 1"),
                 path(kBody, "M13.5 10.5a3.5 3.5 0 0 0-5 0l-3 3a3.5 3.5 0 0 0 5 5l1-1")});
    return glyph;
}

} // namespace views::resources
