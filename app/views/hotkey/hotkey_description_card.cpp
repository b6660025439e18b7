#include "app/views/hotkey/hotkey_description_card.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::hotkey {
namespace {

constexpr double kHotkeyCardRadius = 24;

// A keyboard: its case and three rows of keys, the last one a space bar.
lumiq::GlyphPtr keyboardGlyph()
{
    using lumiq::GlyphRole;
    static const lumiq::GlyphPtr kGlyph = [] {
        std::vector<lumiq::GlyphShapePtr> shapes{std::make_shared<lumiq::GlyphBox>(
            GlyphRole::Body, QRectF(QPointF(3, 4.6), QPointF(21, 19.4)), 2.8)};
        for (const double y : {8.6, 12.0}) {
            for (const double x : {7.0, 10.33, 13.67, 17.0})
                shapes.push_back(std::make_shared<lumiq::GlyphCircle>(GlyphRole::Detail, x, y, 1.1,
                                                                      lumiq::GlyphFill::Solid));
        }
        shapes.push_back(std::make_shared<lumiq::GlyphPolyline>(
            GlyphRole::Detail, std::vector<lumiq::GlyphVertex>{{8.5, 15.6}, {15.5, 15.6}}));
        return std::make_shared<const lumiq::Glyph>(lumiq::Glyph{std::move(shapes), false});
    }();
    return kGlyph;
}

} // namespace

toolkit::ComponentPtr HotkeyDescriptionCard::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    style.color = toolkit::Color(scheme.onSurfaceVariant);
    toolkit::FlexOptions row;
    row.spacing = 14;
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{toolkit::Color(lumiq::colorIn(raised, scheme)),
                                 {},
                                 lumiq::superellipseShape(kHotkeyCardRadius),
                                 {}},
        std::make_shared<lumiq::SurfaceScope>(
            raised,
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(16, 14),
                toolkit::Flex::row(
                    {std::make_shared<lumiq::GlyphIcon>(
                         keyboardGlyph(),
                         lumiq::GlyphIconOptions{
                             .fill = {}, .size = {}, .color = toolkit::Color(scheme.primary)}),
                     toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                         QString::fromStdString(l10n::AppLocalizations::of(context).hotkeyDesc()),
                         style))},
                    row))));
}

} // namespace views::hotkey
