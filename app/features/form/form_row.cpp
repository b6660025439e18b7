#include "app/features/form/form_row.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/switch.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace features::form {
namespace {

using toolkit::ComponentPtr;

constexpr double kFormRowEntryGlyphSize = 24;
constexpr double kFormRowIconSize = 16;
constexpr double kFormRowIconOpacity = 0.6;
constexpr int kFormRowTitleLines = 2;

lumiq::GlyphPtr circledSignGlyph(bool plus)
{
    using lumiq::GlyphPolyline;
    using lumiq::GlyphRole;
    using V = std::vector<lumiq::GlyphVertex>;
    std::vector<lumiq::GlyphShapePtr> shapes{
        std::make_shared<lumiq::GlyphCircle>(GlyphRole::Body, 12, 12, 9),
        std::make_shared<GlyphPolyline>(GlyphRole::Detail, V{{7.5, 12}, {16.5, 12}})};
    if (plus)
        shapes.push_back(
            std::make_shared<GlyphPolyline>(GlyphRole::Detail, V{{12, 7.5}, {12, 16.5}}));
    return std::make_shared<const lumiq::Glyph>(lumiq::Glyph{std::move(shapes)});
}

const lumiq::GlyphPtr& circledPlusGlyph()
{
    static const lumiq::GlyphPtr kGlyph = circledSignGlyph(true);
    return kGlyph;
}

const lumiq::GlyphPtr& circledMinusGlyph()
{
    static const lumiq::GlyphPtr kGlyph = circledSignGlyph(false);
    return kGlyph;
}

ComponentPtr formRowLabel(const QString& title, const std::optional<toolkit::TextStyle>& style)
{
    toolkit::TextOptions lines;
    lines.maxLines = kFormRowTitleLines;
    lines.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<lumiq::TooltipText>(
        std::make_shared<const toolkit::Text>(title, style.value_or(toolkit::TextStyle{}), lines));
}

// The input's box: as tall as a body line with room around it, with muted icons and texts
// kept to one line.
ComponentPtr formRowInput(toolkit::BuildContext& context, ComponentPtr trailing)
{
    using namespace toolkit;
    const double height =
        std::max(lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Body) + 20,
                 FormRow::kMinInputHeight);
    const double textScale = MediaScope::textScaleOf(context);
    ComponentPtr input = std::make_shared<IconThemeScope>(
        IconThemeData{.color = Color(lumiq::colorSchemeOf(context).onSurface),
                      .size = kFormRowIconSize * textScale,
                      .opacity = kFormRowIconOpacity},
        DefaultTextStyle::merge(context, {}, std::move(trailing), std::nullopt, 1,
                                TextOverflow::Ellipsis));
    return std::make_shared<ConstrainedBox>(
        BoxConstraints{0, kInfinity, height, kInfinity},
        std::make_shared<Align>(std::move(input), Alignment::centerRight));
}

} // namespace

ComponentPtr EntryButton::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    return std::make_shared<lumiq::ElasticButton>(
        static_cast<bool>(m_onPressed),
        std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
            .onPressed = m_onPressed,
            .icon = std::make_shared<lumiq::GlyphIcon>(m_add ? circledPlusGlyph()
                                                             : circledMinusGlyph()),
            .tooltip = QString::fromStdString(m_add ? words.add() : words.remove()),
            .iconSize = kFormRowEntryGlyphSize,
            .padding = lumiq::DirectionalInsets{},
        }));
}

std::shared_ptr<FormRow> FormRow::toggle(QString title, bool value,
                                         std::function<void(bool)> onChanged,
                                         std::shared_ptr<const EntryButton> leading)
{
    std::function<void()> flip;
    if (onChanged)
        flip = [onChanged, value] { onChanged(!value); };
    return std::make_shared<FormRow>(
        std::move(title),
        FormRowOptions{.leading = std::move(leading),
                       .trailing = std::make_shared<lumiq::Switch>(
                           lumiq::SwitchOptions{.value = value, .onChanged = std::move(onChanged)}),
                       .onPressed = std::move(flip)});
}

ComponentPtr FormRow::build(toolkit::BuildContext&) const
{
    using namespace toolkit;
    ComponentPtr content = formRowLabel(m_title, m_options.titleStyle);
    if (m_options.trailing) {
        content = std::make_shared<LayoutBuilder>(
            [title = m_title, style = m_options.titleStyle, trailing = m_options.trailing](
                BuildContext& context, const BoxConstraints& constraints) -> ComponentPtr {
                const double labelWidth = std::max(0.0, (constraints.maxWidth - kInputGap) / 2);
                FlexOptions line;
                line.spacing = kInputGap;
                return Flex::row(
                    {std::make_shared<ConstrainedBox>(BoxConstraints{0, labelWidth, 0, kInfinity},
                                                      formRowLabel(title, style)),
                     Flexible::expanded(formRowInput(context, trailing))},
                    line);
            });
    }
    return std::make_shared<lumiq::DecorationListItem>(
        std::move(content), lumiq::DecorationListItemOptions{.leading = m_options.leading,
                                                             .onTap = m_options.onPressed,
                                                             .error = m_options.invalid});
}

} // namespace features::form
