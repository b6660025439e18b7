#include "app/views/profiles/profiles_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::profiles {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kBody = GlyphRole::Body;
constexpr GlyphRole kDetail = GlyphRole::Detail;

} // namespace

const GlyphPtr& updateAllGlyph()
{
    // Two arcs chasing each other round, each with its arrow head.
    static const GlyphPtr glyph =
        glyphOf({path(kBody, "M19 12A7 7 0 0 0 7 7"), path(kBody, "M5 12A7 7 0 0 0 17 17"),
                 polyline(kDetail, {{7, 3, 0}, {7, 7, 0.5}, {11, 7, 0}}),
                 polyline(kDetail, {{17, 21, 0}, {17, 17, 0.5}, {13, 17, 0}})});
    return glyph;
}

const GlyphPtr& sortProfilesGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({line(kBody, 4, 7, 20, 7), line(kBody, 4, 12, 15, 12), line(kBody, 4, 17, 10, 17)});
    return glyph;
}

const GlyphPtr& addCircleGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {circle(kBody, 12, 12, 8.5), line(kDetail, 12, 8, 12, 16), line(kDetail, 8, 12, 16, 12)});
    return glyph;
}

const GlyphPtr& addGlyph()
{
    static const GlyphPtr glyph = glyphOf({line(kBody, 12, 5, 12, 19), line(kBody, 5, 12, 19, 12)});
    return glyph;
}

const GlyphPtr& qrGridGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(kBody, {{4, 4, 0}, {10, 4, 1}, {10, 10, 1}, {4, 10, 1}}, GlyphClosure::Closed),
         polyline(kBody, {{14, 4, 0}, {20, 4, 1}, {20, 10, 1}, {14, 10, 1}}, GlyphClosure::Closed),
         polyline(kBody, {{4, 14, 0}, {10, 14, 1}, {10, 20, 1}, {4, 20, 1}}, GlyphClosure::Closed),
         line(kDetail, 14, 14, 14, 16), line(kDetail, 18, 14, 20, 14),
         line(kDetail, 16, 18, 20, 18), line(kDetail, 14, 20, 14, 20.2)});
    return glyph;
}

const GlyphPtr& documentGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({polyline(kBody, {{6, 3, 0}, {14, 3, 0}, {19, 8, 0}, {19, 21, 1}, {6, 21, 1}},
                          GlyphClosure::Closed),
                 polyline(kDetail, {{14, 3, 0}, {14, 8, 0}, {19, 8, 0}}),
                 line(kDetail, 9, 13, 16, 13), line(kDetail, 9, 17, 14, 17)});
    return glyph;
}

const GlyphPtr& cloudDownloadGlyph()
{
    static const GlyphPtr glyph =
        glyphOf({path(kBody, "M7.5 18A4.5 4.5 0 0 1 7 9A5.5 5.5 0 0 1 17.6 10A4 4 0 0 1 17 18"),
                 line(kDetail, 12, 11, 12, 20),
                 polyline(kDetail, {{9, 17, 0}, {12, 20, 0.5}, {15, 17, 0}})});
    return glyph;
}

const GlyphPtr& gridPlusGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(kBody, {{4, 4, 0}, {10, 4, 1}, {10, 10, 1}, {4, 10, 1}}, GlyphClosure::Closed),
         polyline(kBody, {{14, 4, 0}, {20, 4, 1}, {20, 10, 1}, {14, 10, 1}}, GlyphClosure::Closed),
         polyline(kBody, {{4, 14, 0}, {10, 14, 1}, {10, 20, 1}, {4, 20, 1}}, GlyphClosure::Closed),
         line(kDetail, 17, 14, 17, 20), line(kDetail, 14, 17, 20, 17)});
    return glyph;
}

const GlyphPtr& pencilGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(
             kBody,
             {{4, 20, 0}, {4.6, 15.6, 0.6}, {15.6, 4.6, 1.2}, {19.4, 8.4, 1.2}, {8.4, 19.4, 0.6}},
             GlyphClosure::Closed),
         line(kDetail, 13, 7.2, 16.8, 11)});
    return glyph;
}

const GlyphPtr& uploadGlyph()
{
    // A tray with an arrow leaving it upwards.
    static const GlyphPtr glyph = glyphOf(
        {polyline(kBody, {{3.5, 15, 0}, {3.5, 20.5, 1.5}, {20.5, 20.5, 1.5}, {20.5, 15, 0}}),
         line(kDetail, 12, 16, 12, 3.5),
         polyline(kDetail, {{7, 8.5, 0.4}, {12, 3.5, 0.4}, {17, 8.5, 0.4}})});
    return glyph;
}

} // namespace views::profiles
