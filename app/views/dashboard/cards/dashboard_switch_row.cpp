#include "app/views/dashboard/cards/dashboard_switch_row.h"

#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/dashboard/dashboard_switch.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

ComponentPtr badge(toolkit::BuildContext& context, const DashboardSwitchRowOptions& options)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const bool on = options.value;
    lumiq::ShapeBadgeOptions look;
    look.color = on ? toolkit::Color(scheme.primary) : DashboardColors::of(context).card;
    look.size = options.badgeSize;
    auto glyph = std::make_shared<lumiq::GlyphIcon>(
        options.icon,
        lumiq::GlyphIconOptions{
            .size = options.badgeSize / 2,
            .color = toolkit::Color(on ? scheme.onPrimary : scheme.onSurfaceVariant)});
    toolkit::AnimatedSwitcherOptions fade;
    fade.duration = DashboardSwitchRow::kBadgeFade;
    return std::make_shared<toolkit::AnimatedSwitcher>(
        std::make_shared<lumiq::ShapeBadge>(on ? lumiq::shapes::material_shapes::cookie6Sided()
                                               : lumiq::shapes::material_shapes::circle(),
                                            look, std::move(glyph),
                                            toolkit::Key::value((long long)(on))),
        std::move(fade));
}

} // namespace

ComponentPtr DashboardSwitchRow::build(toolkit::BuildContext& context) const
{
    std::vector<ComponentPtr> texts{std::make_shared<toolkit::Text>(
        m_options.title, dashboardTitleStyle(context), oneEllipsizedLine())};
    if (m_options.subtitle)
        texts.push_back(std::make_shared<toolkit::Text>(
            *m_options.subtitle, dashboardCaptionStyle(context), oneEllipsizedLine()));
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;

    std::vector<ComponentPtr> row;
    if (m_options.showBadge)
        row.push_back(badge(context, m_options));
    row.push_back(toolkit::Flexible::expanded(toolkit::Flex::column(std::move(texts), column)));
    row.push_back(std::make_shared<dashboard::DashboardSwitch>(m_options.value, m_options.onChanged,
                                                               m_options.title));
    toolkit::FlexOptions line;
    line.spacing = 12;
    line.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return std::make_shared<DashboardBlock>(DashboardBlockOptions{.radius = m_options.radius,
                                                                  .color = m_options.color,
                                                                  .padding = m_options.padding,
                                                                  .onTap = m_options.onTap,
                                                                  .semanticLabel = m_options.title},
                                            toolkit::Flex::row(std::move(row), line));
}

} // namespace views::dashboard
