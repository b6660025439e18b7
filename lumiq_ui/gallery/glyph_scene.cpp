/*
 * Draws a table of the sample glyphs at several fill amounts, so that one picture shows how a
 * glyph changes as it fills. sampleGlyphs() makes the shared list on its first call; GlyphGrid
 * walks that list in each build and adds one row per glyph under a header of fill values. The
 * icons are handed just a glyph and a fill, while colour and size are set once on the scope around
 * the table. The order of the list matters beyond the table, because the goo scene picks glyphs
 * from it by index.
 */
#include "lumiq_ui/gallery/glyph_scene.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <numbers>

namespace lumiq::gallery {
namespace {

// The header and the glyph rows both loop over this array, so a value added here brings a column
// together with its caption.
constexpr double kFills[] = {0.0, 0.5, 0.75, 1.0};

class GlyphGrid final : public toolkit::StatelessComponent {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        toolkit::FlexOptions spaced;
        spaced.spacing = 20;
        std::vector<toolkit::ComponentPtr> header;
        // Header cells share the width and spacing of the glyph cells below, 40 and 20, so
        // captions and icons both step by 60 and stay in line.
        for (const double fill : kFills)
            header.push_back(toolkit::ConstrainedBox::sized(
                40, std::nullopt,
                std::make_shared<toolkit::Text>(
                    QString::number(fill), resolveTextStyle(AppTextStyle::Caption1, context))));
        std::vector<toolkit::ComponentPtr> rows{toolkit::Flex::row(std::move(header), spaced)};
        for (const GlyphPtr& glyph : sampleGlyphs()) {
            std::vector<toolkit::ComponentPtr> row;
            for (const double fill : kFills)
                row.push_back(toolkit::ConstrainedBox::sized(
                    40, 28, std::make_shared<GlyphIcon>(glyph, GlyphIconOptions{.fill = fill})));
            rows.push_back(toolkit::Flex::row(std::move(row), spaced));
        }
        // The check is added after the loop but inside the same column, so it too stands under the
        // icon theme scope.
        rows.push_back(std::make_shared<SelectionCheck>());
        toolkit::FlexOptions column;
        column.spacing = 6;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // The icon size of 28 equals the height of the cells above; a larger size needs taller
        // cells as well.
        return std::make_shared<toolkit::IconThemeScope>(
            toolkit::IconThemeData{.color = toolkit::Color(scheme.onSurface), .size = 28.0},
            toolkit::Flex::column(std::move(rows), column));
    }
};

} // namespace

// Positions in this list are relied on: the goo scene asks for index 1, the globe, and index 2,
// the stacked boxes. Add new glyphs at the end, or adjust those indices.
const std::vector<GlyphPtr>& sampleGlyphs()
{
    using V = std::vector<GlyphVertex>;
    // Built once and kept until the program ends, so the returned reference stays valid. Some
    // coordinates are derived from others: the search handle starts at 15.18 because the circle's
    // rim at 45 degrees lies at 10.3 + 6.9 × 0.7071, and the solid dots sit at y 7 and 17, the
    // middles of boxes that start at 3.5 and 13.5 and are 7 high.
    static const std::vector<GlyphPtr> kGlyphs{
        // A clock: a body with detail hands.
        std::make_shared<const Glyph>(
            Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
                   std::make_shared<GlyphPolyline>(GlyphRole::Detail,
                                                   V{{12, 7.2}, {12, 12, 0.6}, {15.2, 14}})}}),
        // A globe: an oval and a line of detail.
        std::make_shared<const Glyph>(
            Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
                   std::make_shared<GlyphOval>(GlyphRole::Detail, QRectF(8.2, 3.2, 7.6, 17.6)),
                   std::make_shared<GlyphPolyline>(GlyphRole::Detail, V{{3.2, 12}, {20.8, 12}})}}),
        // Two stacked boxes with solid dots.
        std::make_shared<const Glyph>(Glyph{
            {std::make_shared<GlyphBox>(GlyphRole::Body, QRectF(3.5, 3.5, 17, 7), 2.5),
             std::make_shared<GlyphBox>(GlyphRole::Body, QRectF(3.5, 13.5, 17, 7), 2.5),
             std::make_shared<GlyphCircle>(GlyphRole::Detail, 7.2, 7, 1.1, GlyphFill::Solid),
             std::make_shared<GlyphCircle>(GlyphRole::Detail, 7.2, 17, 1.1, GlyphFill::Solid)}}),
        // Three linked nodes.
        std::make_shared<const Glyph>(Glyph{{
            std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 5.2, 2.4),
            std::make_shared<GlyphCircle>(GlyphRole::Body, 5.2, 17.6, 2.4),
            std::make_shared<GlyphCircle>(GlyphRole::Body, 18.8, 17.6, 2.4),
            std::make_shared<GlyphLink>(GlyphRole::Line, QPointF(12, 5.2), QPointF(5.2, 17.6)),
            std::make_shared<GlyphLink>(GlyphRole::Line, QPointF(12, 5.2), QPointF(18.8, 17.6)),
            std::make_shared<GlyphLink>(GlyphRole::Line, QPointF(5.2, 17.6), QPointF(18.8, 17.6)),
        }}),
        // A heart from path data, with an arc of detail.
        std::make_shared<const Glyph>(
            Glyph{{std::make_shared<GlyphPath>(
                       GlyphRole::Body,
                       "M12 20.2 4.6 13a4.6 4.6 0 0 1 6.5-6.5l.9.9.9-.9a4.6 4.6 0 0 1 6.5 6.5z"),
                   std::make_shared<GlyphArc>(GlyphRole::Detail, 9, 10.5, 2.2, std::numbers::pi,
                                              std::numbers::pi / 2)}}),
        // Search and a forward chevron: lines only.
        std::make_shared<const Glyph>(Glyph{
            {std::make_shared<GlyphCircle>(GlyphRole::Line, 10.3, 10.3, 6.9),
             std::make_shared<GlyphPolyline>(GlyphRole::Line, V{{15.18, 15.18}, {20.6, 20.6}})}}),
        std::make_shared<const Glyph>(
            Glyph{{std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                                   V{{8.75, 5.5}, {15.25, 12, 0.4}, {8.75, 18.5}})},
                  true}),
    };
    return kGlyphs;
}

toolkit::ComponentPtr glyphScene()
{
    return std::make_shared<GlyphGrid>();
}

} // namespace lumiq::gallery
