#include "app/ui/null_status_illustration.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <array>

namespace ui {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphLink;
using lumiq::GlyphOval;
using lumiq::GlyphPath;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;
using lumiq::GlyphShapePtr;

constexpr GlyphRole kBody = GlyphRole::Body;
constexpr GlyphRole kDetail = GlyphRole::Detail;
constexpr GlyphRole kLine = GlyphRole::Line;

GlyphPtr clockGlyph()
{
    return glyphOf(
        {circle(kBody, 12, 12, 8.8), polyline(kDetail, {{12, 7.2}, {12, 12, 0.6}, {15.2, 14}})});
}

GlyphPtr rulesGlyph()
{
    std::vector<GlyphShapePtr> shapes{box(kBody, 3, 4, 21, 20, 3)};
    for (const double y : {8.0, 12.0, 16.0}) {
        shapes.push_back(circle(kDetail, 7, y, 1.1, GlyphFill::Solid));
        shapes.push_back(polyline(kDetail, {{10.8, y}, {17.2, y}}));
    }
    return glyphOf(std::move(shapes), true);
}

GlyphPtr connectionsGlyph()
{
    const QPointF top(12, 5.2);
    const QPointF left(5.2, 17.6);
    const QPointF right(18.8, 17.6);
    return glyphOf({
        circle(kBody, top.x(), top.y(), 2.4),
        circle(kBody, left.x(), left.y(), 2.4),
        circle(kBody, right.x(), right.y(), 2.4),
        std::make_shared<GlyphLink>(kLine, top, left),
        std::make_shared<GlyphLink>(kLine, top, right),
        std::make_shared<GlyphLink>(kLine, left, right),
    });
}

GlyphPtr illustrationGlyph(NullStatusIllustration value)
{
    using enum NullStatusIllustration;
    switch (value) {
    case Data:
        return glyphOf({box(kBody, 3, 3.5, 21, 8.5, 1.8), box(kBody, 4.5, 10.8, 19.5, 20.5, 2.2),
                        polyline(kDetail, {{10, 14.2}, {14, 14.2}})});
    case Logs:
        return glyphOf({box(kBody, 3, 4.5, 21, 19.5, 3.5),
                        polyline(kDetail, {{7.3, 9.3}, {9.9, 11.9, 0.4}, {7.3, 14.5}}),
                        polyline(kDetail, {{12.2, 14.5}, {16.2, 14.5}})});
    case Proxies:
        return glyphOf(
            {circle(kBody, 12, 12, 8.8),
             std::make_shared<GlyphOval>(kDetail, QRectF(QPointF(8.2, 3.2), QPointF(15.8, 20.8))),
             polyline(kDetail, {{3.2, 12}, {20.8, 12}})});
    case Profile:
        return glyphOf(
            {polyline(kBody, {{5, 3, 2.5}, {13.5, 3, 1}, {19, 8.5, 1}, {19, 21, 2.5}, {5, 21, 2.5}},
                      GlyphClosure::Closed),
             polyline(kDetail, {{13.5, 3.2}, {13.5, 8.5, 1.5}, {18.8, 8.5}}),
             polyline(kDetail, {{8.5, 12.5}, {15.5, 12.5}}),
             polyline(kDetail, {{8.5, 16}, {13, 16}})});
    case Scripts:
        return glyphOf({polyline(kLine, {{7.5, 7.5}, {3, 12, 0.5}, {7.5, 16.5}}),
                        polyline(kLine, {{16.5, 7.5}, {21, 12, 0.5}, {16.5, 16.5}}),
                        polyline(kLine, {{13.8, 5}, {10.2, 19}})});
    case Rules:
        return rulesGlyph();
    case Connections:
        return connectionsGlyph();
    case Requests:
    case Ntp:
        return clockGlyph();
    case Dns:
        return glyphOf({box(kBody, 3.5, 3.5, 20.5, 10.5, 2.5),
                        box(kBody, 3.5, 13.5, 20.5, 20.5, 2.5),
                        circle(kDetail, 7.2, 7, 1.1, GlyphFill::Solid),
                        circle(kDetail, 7.2, 17, 1.1, GlyphFill::Solid)});
    case Sniffer:
        return glyphOf(
            {std::make_shared<GlyphPath>(
                 kBody, QStringLiteral("M3.01 11.32A10.08 10.08 0 0 1 20.99 11.32A1.5 1.5 "
                                       "0 0 1 20.99 12.68A10.08 10.08 0 0 1 3.01 "
                                       "12.68A1.5 1.5 0 0 1 3.01 11.32Z")),
             circle(kDetail, 12, 12, 2.8)});
    case Tun:
        return glyphOf({polyline(kBody,
                                 {{12, 2.9, 1.5},
                                  {19.6, 5.5, 2},
                                  {19.6, 12.5, 5},
                                  {12, 21.1, 2.5},
                                  {4.4, 12.5, 5},
                                  {4.4, 5.5, 2}},
                                 GlyphClosure::Closed),
                        circle(kDetail, 12, 10.2, 1.6, GlyphFill::Solid),
                        polyline(kDetail, {{12, 11}, {12, 14.6}})});
    case Wifi:
        return glyphOf({std::make_shared<GlyphPath>(
                            kLine, QStringLiteral("M3.32 9.56 A13.5 13.5 0 0 1 20.68 9.56")),
                        std::make_shared<GlyphPath>(
                            kLine, QStringLiteral("M6.54 13.39 A8.5 8.5 0 0 1 17.46 13.39")),
                        circle(kLine, 12, 18.6, 1.7, GlyphFill::Solid)});
    case Icons:
        return glyphOf(
            {box(kBody, 3, 3, 21, 21, 5),
             polyline(
                 kDetail,
                 {{5.6, 16.8}, {9.6, 12.8, 0.8}, {12.8, 16, 0.8}, {14.6, 14.2, 0.8}, {18.4, 18}}),
             circle(kDetail, 15.2, 8.8, 1.5, GlyphFill::Solid)});
    case Fonts:
        return glyphOf({polyline(kLine, {{5.2, 19.6}, {12, 4.4, 0.6}, {18.8, 19.6}}),
                        polyline(kLine, {{7.7, 14}, {16.3, 14}})});
    case Error:
        return glyphOf({circle(kBody, 12, 12, 8.8), polyline(kDetail, {{12, 7.3}, {12, 12.2}}),
                        circle(kDetail, 12, 16.5, 1.4, GlyphFill::Solid)});
    }
    return nullptr;
}

class PageIllustration final : public lumiq::Illustration {
public:
    PageIllustration(GlyphPtr glyph, bool error) : m_glyph(std::move(glyph)), m_error(error) {}

    [[nodiscard]] GlyphPtr glyph() const override { return m_glyph; }
    [[nodiscard]] bool isError() const override { return m_error; }

private:
    GlyphPtr m_glyph;
    bool m_error;
};

constexpr std::size_t kIllustrationCount = std::size_t(NullStatusIllustration::Error) + 1;

} // namespace

std::shared_ptr<const lumiq::Illustration> nullStatusIllustration(NullStatusIllustration value)
{
    static const auto kAll = [] {
        std::array<std::shared_ptr<const lumiq::Illustration>, kIllustrationCount> all;
        // The two clocks are one glyph object, so that they count as the same picture.
        const GlyphPtr clock = clockGlyph();
        for (std::size_t i = 0; i < kIllustrationCount; ++i) {
            const auto illustration = NullStatusIllustration(i);
            const bool isClock = illustration == NullStatusIllustration::Requests ||
                                 illustration == NullStatusIllustration::Ntp;
            all[i] = std::make_shared<PageIllustration>(
                isClock ? clock : illustrationGlyph(illustration),
                illustration == NullStatusIllustration::Error);
        }
        return all;
    }();
    return kAll[std::size_t(value)];
}

QString nullStatusIllustrationName(NullStatusIllustration value)
{
    static constexpr std::array<const char*, kIllustrationCount> kNames{
        "data", "logs", "proxies", "profile", "scripts", "rules", "connections", "requests",
        "dns",  "ntp",  "sniffer", "tun",     "wifi",    "icons", "fonts",       "error"};
    return QStringLiteral("NullStatusIllustration.") + QLatin1String(kNames[std::size_t(value)]);
}

} // namespace ui
