/*
 * Provides the frames the dashboard is composed of: a card, its header row, an inner block and a
 * row that limits its trailing part to a share of the width. Card and block wrap their child in
 * padding and, if a tap handler is set, in a shared press surface that carries the semantic label.
 * The header uses the capped row as soon as it has actions, so that these can't crowd out the
 * title. Sizes come from the density scope and colours from the theme, both read again on each
 * build.
 */
#include "app/views/dashboard/cards/dashboard_card.h"

#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/shape_decoration.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/fitted_box.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

constexpr double kCardGlyphSize = 18;
constexpr double kHeaderGap = 8;

ComponentPtr labelledContainer(const QString& label, ComponentPtr child)
{
    toolkit::SemanticsData data;
    data.label = label;
    data.isContainer = true;
    return std::make_shared<toolkit::Semantics>(std::move(data), std::move(child));
}

// Shared by card and block. A card passes no colour because its own decoration, further out,
// paints the background; a block has no such layer and hands its colour over.
ComponentPtr pressable(std::function<void()> onTap, std::optional<toolkit::Color> color,
                       std::shared_ptr<const toolkit::ShapeBorder> shape, const QString& label,
                       ComponentPtr child)
{
    lumiq::PressSurfaceOptions press;
    press.color = color;
    press.shape = std::move(shape);
    press.onPressed = std::move(onTap);
    press.tightChild = true;
    toolkit::SemanticsData data;
    data.label = label;
    return std::make_shared<lumiq::PressSurface>(
        std::move(press), std::make_shared<toolkit::Semantics>(std::move(data), std::move(child)));
}

} // namespace

// Wraps from the inside out: padding, press surface, clip, border, then background with shadow.
// The border and the shadow lie outside the clip, so it can't cut them off.
ComponentPtr DashboardCard::build(toolkit::BuildContext& context) const
{
    const DashboardDensity density = DashboardDensityScope::of(context);
    const DashboardColors colors = DashboardColors::of(context);
    auto shape = lumiq::superellipseShape(cardRadiusOf(density));
    ComponentPtr content = std::make_shared<toolkit::Padding>(
        m_options.padding.value_or(cardPaddingOf(density)), m_child);
    // The shape is copied here and in the layers that follow; only the last use may move it.
    if (m_options.onTap)
        content = pressable(m_options.onTap, std::nullopt, shape, m_options.semanticLabel,
                            std::move(content));
    if (m_options.clipBehavior != toolkit::ClipBehavior::None)
        content = toolkit::ClipPath::shape(shape, std::move(content), m_options.clipBehavior);
    // Painted in the foreground, so that content reaching the edge can't cover the border. The
    // fill is transparent, since it would otherwise hide the content.
    if (m_options.side)
        content = std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{.color = toolkit::Color(0),
                                     .gradient = {},
                                     .shape = shape->withSide(*m_options.side),
                                     .shadows = {}},
            std::move(content), toolkit::DecorationPosition::Foreground);
    ComponentPtr card = std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{.color = colors.card,
                                 .gradient = {},
                                 .shape = std::move(shape),
                                 .shadows =
                                     DashboardShadows::e1(lumiq::colorSchemeOf(context).isDark())},
        std::move(content));
    // The press surface already carries the label; wrapping the card again would announce it
    // twice.
    if (m_options.onTap)
        return card;
    return labelledContainer(m_options.semanticLabel, std::move(card));
}

ComponentPtr DashboardCardHeader::build(toolkit::BuildContext& context) const
{
    const DashboardDensity density = DashboardDensityScope::of(context);
    const double scale = DashboardDensityScope::scaleOf(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const toolkit::Color secondary(scheme.onSurfaceVariant);
    toolkit::TextStyle titleStyle = density == DashboardDensity::Mobile
                                        ? dashboardTitleStyle(context)
                                        : dashboardLabelStyle(context);

    // Only the title is flexible: when space runs out it is ellipsized and the trailing widgets
    // keep their width.
    std::vector<ComponentPtr> titleRow{std::make_shared<toolkit::Flexible>(
        std::make_shared<toolkit::Text>(m_options.title, titleStyle, oneEllipsizedLine()))};
    titleRow.insert(titleRow.end(), m_options.trailing.begin(), m_options.trailing.end());
    toolkit::FlexOptions row;
    row.spacing = kHeaderGap;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    ComponentPtr title = toolkit::Flex::row(std::move(titleRow), row);

    // A copy, because build is const and the options have to serve later builds; the chevron is
    // added to the copy alone.
    std::vector<ComponentPtr> actions = m_options.actions;
    if (m_options.showChevron)
        actions.push_back(std::make_shared<lumiq::GlyphIcon>(
            lumiq::chevronForwardGlyph(),
            lumiq::GlyphIconOptions{.size = kCardGlyphSize, .color = secondary}));
    ComponentPtr main = std::move(title);
    // Without actions the title row is used directly and can take the full width.
    if (!actions.empty()) {
        toolkit::FlexOptions actionRow = row;
        actionRow.mainAxisSize = toolkit::MainAxisSize::Min;
        main = dashboardCappedRow({.leading = std::move(main),
                                   .trailing = toolkit::Flex::row(std::move(actions), actionRow)});
    }
    // The height is fixed by density and scale, so headers with and without chips or actions line
    // up.
    return toolkit::ConstrainedBox::sized(
        std::nullopt, headerRowHeightOf(density) * scale,
        toolkit::Flex::row({std::make_shared<lumiq::GlyphIcon>(
                                m_options.icon, lumiq::GlyphIconOptions{.size = kCardGlyphSize,
                                                                        .color = secondary}),
                            toolkit::Flexible::expanded(std::move(main))},
                           row));
}

// Like a card, but without shadow, clip or border. The label is applied only when the block can be
// pressed.
ComponentPtr DashboardBlock::build(toolkit::BuildContext& context) const
{
    const toolkit::Color color = m_options.color.value_or(DashboardColors::of(context).block);
    auto shape = lumiq::superellipseShape(m_options.radius);
    ComponentPtr content = std::make_shared<toolkit::Padding>(m_options.padding, m_child);
    if (m_options.onTap)
        return pressable(m_options.onTap, color, std::move(shape), m_options.semanticLabel,
                         std::move(content));
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            .color = color, .gradient = {}, .shape = std::move(shape), .shadows = {}},
        std::move(content));
}

double cappedTrailingWidth(double available, double spacing, double share)
{
    // The spacing comes off before the share is taken: 300 wide with spacing 8 and share 0.5 gives
    // 146. If the spacing exceeds the width, the result is 0 and not a negative constraint.
    return std::max(available - spacing, 0.0) * share;
}

ComponentPtr dashboardTitledCard(const lumiq::GlyphPtr& icon, const QString& title,
                                 ComponentPtr body)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = 12;
    return std::make_shared<DashboardCard>(
        DashboardCardOptions{.semanticLabel = title},
        std::make_shared<toolkit::Flex>(
            column,
            std::vector<ComponentPtr>{std::make_shared<DashboardCardHeader>(
                                          DashboardCardHeaderOptions{.icon = icon, .title = title}),
                                      std::move(body)}));
}

ComponentPtr dashboardCappedRow(DashboardCappedRowOptions options)
{
    // The cap depends on the width the row is given, which is known only during layout, hence the
    // builder. It runs after this function has returned, so it owns the options.
    return std::make_shared<toolkit::LayoutBuilder>(
        [options = std::move(options)](toolkit::BuildContext&,
                                       const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            toolkit::BoxConstraints cap;
            cap.maxWidth =
                cappedTrailingWidth(constraints.maxWidth, options.spacing, options.trailingShare);
            // With a bounded height the trailing box is forced to fill it; otherwise it keeps the
            // height of its content.
            if (constraints.hasBoundedHeight())
                cap.minHeight = cap.maxHeight = constraints.maxHeight;
            toolkit::FlexOptions row;
            row.spacing = options.spacing;
            // The children are copied and not moved, as the builder may run again with new
            // constraints. A trailing part wider than the cap is scaled down against the right
            // edge, while a narrower one keeps its size and leaves the rest to the leading part.
            return toolkit::Flex::row({toolkit::Flexible::expanded(options.leading),
                                       std::make_shared<toolkit::ConstrainedBox>(
                                           cap, std::make_shared<toolkit::FittedBox>(
                                                    toolkit::BoxFit::ScaleDown, options.trailing,
                                                    toolkit::Alignment::centerRight))},
                                      row);
        });
}

} // namespace views::dashboard
