#include "app/views/profiles/custom/page/custom_profile_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::profiles {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kSectionBody = GlyphRole::Body;
constexpr GlyphRole kSectionDetail = GlyphRole::Detail;

} // namespace

const GlyphPtr& moreSectionsGlyph()
{
    // Four tiles, one of them set apart.
    static const GlyphPtr glyph = glyphOf(
        {box(kSectionBody, 3.5, 3.5, 10.5, 10.5, 2), box(kSectionBody, 13.5, 3.5, 20.5, 10.5, 2),
         box(kSectionBody, 3.5, 13.5, 10.5, 20.5, 2), circle(kSectionDetail, 17, 17, 3.5)});
    return glyph;
}

const GlyphPtr& dialerProxyGlyph()
{
    // Two links of a chain.
    static const GlyphPtr glyph =
        glyphOf({path(kSectionBody, "M10 14 L14 10"),
                 path(kSectionBody, "M11 7.5 L13.2 5.3 A3.9 3.9 0 0 1 18.7 10.8 L16.5 13"),
                 path(kSectionDetail, "M13 16.5 L10.8 18.7 A3.9 3.9 0 0 1 5.3 13.2 L7.5 11")});
    return glyph;
}

const GlyphPtr& ntpGlyph()
{
    // A clock face at ten past ten.
    static const GlyphPtr glyph =
        glyphOf({circle(kSectionBody, 12, 12, 9),
                 polyline(kSectionDetail, {{12, 7, 0}, {12, 12, 0.4}, {15.5, 13.8, 0}})});
    return glyph;
}

const GlyphPtr& snifferGlyph()
{
    // A magnifier over a dot of traffic.
    static const GlyphPtr glyph =
        glyphOf({circle(kSectionBody, 10.5, 10.5, 6.5), line(kSectionBody, 15.3, 15.3, 20.5, 20.5),
                 circle(kSectionDetail, 10.5, 10.5, 1.6, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& tunGlyph()
{
    // A tunnel mouth with the road running in.
    static const GlyphPtr glyph =
        glyphOf({path(kSectionBody, "M3.5 20 L3.5 11 A8.5 8.5 0 0 1 20.5 11 L20.5 20 Z"),
                 line(kSectionDetail, 12, 20, 12, 17.5), line(kSectionDetail, 12, 14.5, 12, 12)});
    return glyph;
}

} // namespace views::profiles
