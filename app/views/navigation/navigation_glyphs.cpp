#include "app/views/navigation/navigation_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::navigation {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphOval;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

GlyphPtr makeSectionGlyph(models::PageLabel label)
{
    constexpr GlyphRole body = GlyphRole::Body;
    constexpr GlyphRole detail = GlyphRole::Detail;
    using models::PageLabel;
    switch (label) {
    case PageLabel::Dashboard:
        return glyphOf({box(body, 3.5, 3.5, 10.5, 11.5, 2), box(body, 13.5, 3.5, 20.5, 9.5, 2),
                        box(body, 3.5, 14.5, 10.5, 20.5, 2), box(body, 13.5, 12.5, 20.5, 20.5, 2)});
    case PageLabel::Proxies:
        return glyphOf(
            {circle(body, 12, 12, 8.8),
             std::make_shared<GlyphOval>(detail, QRectF(QPointF(8.2, 3.2), QPointF(15.8, 20.8))),
             line(detail, 3.2, 12, 20.8, 12)});
    case PageLabel::Profiles:
        return glyphOf(
            {polyline(body, {{5, 3, 2.5}, {13.5, 3, 1}, {19, 8.5, 1}, {19, 21, 2.5}, {5, 21, 2.5}},
                      GlyphClosure::Closed),
             polyline(detail, {{13.5, 3.2, 0}, {13.5, 8.5, 1.5}, {18.8, 8.5, 0}}),
             line(detail, 8.5, 12.5, 15.5, 12.5), line(detail, 8.5, 16, 13, 16)});
    case PageLabel::Requests:
        return glyphOf({circle(body, 12, 12, 8.8),
                        polyline(detail, {{12, 7.2, 0}, {12, 12, 0.6}, {15.2, 14, 0}})});
    case PageLabel::Dns:
        return glyphOf({box(body, 3.5, 3.5, 20.5, 10.5, 2.5), box(body, 3.5, 13.5, 20.5, 20.5, 2.5),
                        circle(detail, 7.2, 7, 1.1, GlyphFill::Solid),
                        circle(detail, 7.2, 17, 1.1, GlyphFill::Solid)});
    case PageLabel::Resources:
        return glyphOf({box(body, 3, 3.5, 21, 8.5, 1.8), box(body, 4.5, 10.8, 19.5, 20.5, 2.2),
                        line(detail, 10, 14.2, 14, 14.2)});
    case PageLabel::Logs:
        return glyphOf({box(body, 3, 4.5, 21, 19.5, 3.5),
                        polyline(detail, {{7.3, 9.3, 0}, {9.9, 11.9, 0.4}, {7.3, 14.5, 0}}),
                        line(detail, 12.2, 14.5, 16.2, 14.5)});
    case PageLabel::Tools:
        break;
    }
    return glyphOf(
        {box(body, 3, 7, 21, 20, 2.8),
         polyline(GlyphRole::Line, {{9, 7, 0}, {9, 4.6, 1.4}, {15, 4.6, 1.4}, {15, 7, 0}}),
         line(detail, 3.2, 12.6, 9.6, 12.6), line(detail, 14.4, 12.6, 20.8, 12.6),
         box(detail, 10.4, 11, 13.6, 14.4, 1)});
}

} // namespace

const GlyphPtr& sectionGlyph(models::PageLabel label)
{
    static const std::array<GlyphPtr, 8> glyphs = [] {
        std::array<GlyphPtr, 8> made;
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index] = makeSectionGlyph(models::PageLabel(index));
        return made;
    }();
    return glyphs.at(std::size_t(label));
}

} // namespace views::navigation
