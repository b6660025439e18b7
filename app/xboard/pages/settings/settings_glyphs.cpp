#include "app/xboard/pages/settings/settings_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

constexpr GlyphRole kSettingsBody = GlyphRole::Body;
constexpr GlyphRole kSettingsDetail = GlyphRole::Detail;

} // namespace

const GlyphPtr& xbRequestsGlyph()
{
    // A time line: three bars hung from a rail.
    static const GlyphPtr glyph =
        glyphOf({line(kSettingsBody, 3, 4, 3, 20), box(kSettingsDetail, 6.5, 5, 16, 8.5, 1.5),
                 box(kSettingsDetail, 6.5, 10.25, 20.5, 13.75, 1.5),
                 box(kSettingsDetail, 6.5, 15.5, 13, 19, 1.5)});
    return glyph;
}

const GlyphPtr& xbConnectionsGlyph()
{
    // A ballot: two ticked boxes with their lines.
    static const GlyphPtr glyph =
        glyphOf({box(kSettingsBody, 3, 3, 21, 21, 2.5), box(kSettingsDetail, 6.5, 6.5, 10, 10, 0.8),
                 line(kSettingsDetail, 12.5, 8.25, 17.5, 8.25),
                 box(kSettingsDetail, 6.5, 14, 10, 17.5, 0.8),
                 line(kSettingsDetail, 12.5, 15.75, 17.5, 15.75)});
    return glyph;
}

const GlyphPtr& xbResourcesGlyph()
{
    // Storage: three stacked drives, each with its light.
    static const GlyphPtr glyph = glyphOf(
        {box(kSettingsBody, 3, 3.5, 21, 8.5, 1.5), box(kSettingsBody, 3, 9.5, 21, 14.5, 1.5),
         box(kSettingsBody, 3, 15.5, 21, 20.5, 1.5),
         circle(kSettingsDetail, 6.5, 6, 0.9, GlyphFill::Solid),
         circle(kSettingsDetail, 6.5, 12, 0.9, GlyphFill::Solid),
         circle(kSettingsDetail, 6.5, 18, 0.9, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& xbThemeGlyph()
{
    // A painter's palette with its wells.
    static const GlyphPtr glyph = glyphOf(
        {path(kSettingsBody, "M12 3 C7 3 3 7 3 12 C3 17 7 21 12 21 C13.2 21 13.8 20.2 13.8 19.3 "
                             "C13.8 18.4 13.2 17.9 13.2 17 C13.2 16 14 15.3 15 15.3 L17 15.3 "
                             "C19.3 15.3 21 13.5 21 11.3 C21 6.7 17 3 12 3 Z"),
         circle(kSettingsDetail, 7.5, 11.5, 1.2, GlyphFill::Solid),
         circle(kSettingsDetail, 10, 7.5, 1.2, GlyphFill::Solid),
         circle(kSettingsDetail, 14.5, 7.5, 1.2, GlyphFill::Solid),
         circle(kSettingsDetail, 17, 11.2, 1.2, GlyphFill::Solid)});
    return glyph;
}

const GlyphPtr& xbBackupGlyph()
{
    // A cloud with the two arrows of a sync.
    static const GlyphPtr glyph =
        glyphOf({path(kSettingsBody, "M7 19 C4.2 19 2.5 17 2.5 14.6 C2.5 12.3 4.2 10.6 6.4 10.4 "
                                     "C7.2 7.2 9.6 5 12.6 5 C16.2 5 18.8 7.6 19.1 11 "
                                     "C21 11.4 22 12.9 22 14.8 C22 17.1 20.3 19 18 19 Z"),
                 polyline(kSettingsDetail, {{9, 14.5}, {9.6, 12.4}, {11.8, 11.8}}),
                 polyline(kSettingsDetail, {{15, 13.3}, {14.4, 15.4}, {12.2, 16}})});
    return glyph;
}

const GlyphPtr& xbGeneralGlyph()
{
    // A pencil.
    static const GlyphPtr glyph = glyphOf(
        {polyline(kSettingsBody, {{4, 20}, {4.6, 16.2}, {15.6, 5.2}, {18.8, 8.4}, {7.8, 19.4}},
                  GlyphClosure::Closed),
         line(kSettingsDetail, 13.6, 7.2, 16.8, 10.4), line(kSettingsDetail, 17, 3.8, 20.2, 7)});
    return glyph;
}

const GlyphPtr& xbAdvancedGlyph()
{
    // A spanner.
    static const GlyphPtr glyph = glyphOf(
        {path(kSettingsBody, "M14.7 3.3 C12.2 2.6 9.6 4.1 9 6.6 C8.7 7.7 8.8 8.8 9.3 9.8 "
                             "L3.6 15.5 C2.8 16.3 2.8 17.6 3.6 18.4 L5.6 20.4 C6.4 21.2 7.7 21.2 "
                             "8.5 20.4 L14.2 14.7 C15.2 15.2 16.3 15.3 17.4 15 "
                             "C19.9 14.4 21.4 11.8 20.7 9.3 L17.8 12.2 L14.9 11.1 L13.8 8.2 Z")});
    return glyph;
}

const GlyphPtr& xbPrivacyGlyph()
{
    // A shield with the dot and stroke of a tip.
    static const GlyphPtr glyph =
        glyphOf({path(kSettingsBody, "M12 2.5 L19.5 5.5 L19.5 11 C19.5 15.8 16.3 19.9 12 21.5 "
                                     "C7.7 19.9 4.5 15.8 4.5 11 L4.5 5.5 Z"),
                 circle(kSettingsDetail, 12, 8.3, 1, GlyphFill::Solid),
                 line(kSettingsDetail, 12, 11.3, 12, 16)});
    return glyph;
}

} // namespace xbpanel
