#include "app/views/dashboard/cards/service_marks.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <array>

namespace views::dashboard {
namespace {

using namespace lumiq::glyph_shapes;
using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;
using models::ServiceTarget;

constexpr GlyphRole kMarkLine = GlyphRole::Line;
constexpr GlyphRole kMarkBody = GlyphRole::Body;

GlyphPtr markOf(ServiceTarget target)
{
    switch (target) {
    case ServiceTarget::Google:
        return glyphOf({path(kMarkLine, "M19.6 10.4 A8 8 0 1 0 20 12 L12.4 12")});
    case ServiceTarget::Github:
        return glyphOf({circle(kMarkLine, 12, 12, 8.5),
                        path(kMarkLine, "M9.6 20 L9.6 16.4 C7.6 15.8 7.2 14.2 7.4 12.6 C7.6 10.6 "
                                        "9.2 9.6 12 9.6 C14.8 9.6 16.4 10.6 16.6 12.6 C16.8 14.2 "
                                        "16.4 15.8 14.4 16.4 L14.4 20")});
    case ServiceTarget::Youtube:
        return glyphOf({box(kMarkLine, 3, 6, 21, 18, 4),
                        path(kMarkBody, "M10 9.2 L15.2 12 L10 14.8 Z", GlyphFill::Solid)});
    case ServiceTarget::Chatgpt:
        return glyphOf({polyline(kMarkLine,
                                 {{12, 3.5, 1.2},
                                  {19.4, 7.75, 1.2},
                                  {19.4, 16.25, 1.2},
                                  {12, 20.5, 1.2},
                                  {4.6, 16.25, 1.2},
                                  {4.6, 7.75, 1.2}},
                                 GlyphClosure::Closed),
                        circle(kMarkLine, 12, 12, 3)});
    case ServiceTarget::Claude:
        return glyphOf({line(kMarkLine, 12, 3.5, 12, 20.5), line(kMarkLine, 3.5, 12, 20.5, 12),
                        line(kMarkLine, 6, 6, 18, 18), line(kMarkLine, 18, 6, 6, 18)});
    case ServiceTarget::Gemini:
        return glyphOf({path(kMarkBody,
                             "M12 2.5 C12.6 8 16 11.4 21.5 12 C16 12.6 12.6 16 12 21.5 "
                             "C11.4 16 8 12.6 2.5 12 C8 11.4 11.4 8 12 2.5 Z",
                             GlyphFill::Solid)});
    case ServiceTarget::Netflix:
        return glyphOf({polyline(kMarkLine, {{7, 20, 0}, {7, 4, 0}, {17, 20, 0}, {17, 4, 0}})});
    case ServiceTarget::DisneyPlus:
        return glyphOf({path(kMarkLine, "M3.5 15 C6 7.5 14 5.5 19 9"),
                        line(kMarkLine, 17, 13, 17, 20), line(kMarkLine, 13.5, 16.5, 20.5, 16.5)});
    case ServiceTarget::PrimeVideo:
        return glyphOf({path(kMarkLine, "M4 14 C8.5 18 15.5 18 20 14"),
                        polyline(kMarkLine, {{17, 13.2, 0}, {20, 14, 0}, {19.4, 17, 0}}),
                        path(kMarkBody, "M9.5 5.5 L15 8.75 L9.5 12 Z", GlyphFill::Solid)});
    case ServiceTarget::Spotify:
        return glyphOf({circle(kMarkLine, 12, 12, 8.5),
                        path(kMarkLine, "M7.2 9.6 C10.4 8.6 14 8.8 16.8 10.4"),
                        path(kMarkLine, "M7.8 12.6 C10.4 11.9 13.2 12.1 15.6 13.4"),
                        path(kMarkLine, "M8.4 15.4 C10.4 14.9 12.4 15.1 14.2 16")});
    case ServiceTarget::Tiktok:
        return glyphOf({path(kMarkLine, "M13 4 L13 15.5 A3.5 3.5 0 1 1 9.5 12"),
                        path(kMarkLine, "M13 4 C13.6 6.6 15.4 8.2 18 8.4")});
    case ServiceTarget::Discord:
        return glyphOf({path(kMarkLine, "M7 6.5 C10.2 5.4 13.8 5.4 17 6.5 C19 9.4 20 12.6 19.8 "
                                        "16.2 C18 17.6 16.4 18.2 15 18.5 L14 16.6 C12.6 17 11.4 "
                                        "17 10 16.6 L9 18.5 C7.6 18.2 6 17.6 4.2 16.2 C4 12.6 5 "
                                        "9.4 7 6.5 Z"),
                        circle(kMarkBody, 9.6, 12.4, 1.3, GlyphFill::Solid),
                        circle(kMarkBody, 14.4, 12.4, 1.3, GlyphFill::Solid)});
    case ServiceTarget::Bilibili:
        break;
    }
    return glyphOf({box(kMarkLine, 3.5, 7, 20.5, 19.5, 3.5), line(kMarkLine, 8, 3.5, 10, 7),
                    line(kMarkLine, 16, 3.5, 14, 7), line(kMarkLine, 9, 12, 9, 14),
                    line(kMarkLine, 15, 12, 15, 14)});
}

} // namespace

QString serviceTargetLabel(ServiceTarget target)
{
    switch (target) {
    case ServiceTarget::Google:
        return QStringLiteral("Google");
    case ServiceTarget::Github:
        return QStringLiteral("GitHub");
    case ServiceTarget::Youtube:
        return QStringLiteral("YouTube");
    case ServiceTarget::Chatgpt:
        return QStringLiteral("ChatGPT");
    case ServiceTarget::Claude:
        return QStringLiteral("Claude");
    case ServiceTarget::Gemini:
        return QStringLiteral("Gemini");
    case ServiceTarget::Netflix:
        return QStringLiteral("Netflix");
    case ServiceTarget::DisneyPlus:
        return QStringLiteral("Disney+");
    case ServiceTarget::PrimeVideo:
        return QStringLiteral("Prime Video");
    case ServiceTarget::Spotify:
        return QStringLiteral("Spotify");
    case ServiceTarget::Tiktok:
        return QStringLiteral("TikTok");
    case ServiceTarget::Discord:
        return QStringLiteral("Discord");
    case ServiceTarget::Bilibili:
        break;
    }
    return QStringLiteral("bilibili");
}

const GlyphPtr& serviceMark(ServiceTarget target)
{
    static const std::array<GlyphPtr, 13> marks = [] {
        std::array<GlyphPtr, 13> all;
        for (std::size_t index = 0; index < all.size(); ++index)
            all[index] = markOf(ServiceTarget(index));
        return all;
    }();
    return marks.at(std::size_t(target));
}

} // namespace views::dashboard
