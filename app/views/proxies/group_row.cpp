/*
 * Builds one row of a group's proxy cards, working out from the row number and the column count
 * which members it holds. Each row has as many equal places as there are columns, filled or not,
 * and is then either padded for the page or painted as a slice of the raised surface. It keeps no
 * state: what it shows comes from its options and the build context.
 */
#include "app/views/proxies/group_row.h"

#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <algorithm>

namespace views::proxies {
namespace {

constexpr double kRowSidePadding = 10;
constexpr double kRowBottomPadding = 8;
constexpr double kCardGap = 8;

} // namespace

toolkit::ComponentPtr GroupRow::build(toolkit::BuildContext& context) const
{
    const models::GroupView group = m_options.groups[m_options.group];
    // Clamped before the cast, since a negative count would turn into a huge std::size_t; zero or
    // less gives one column.
    const std::size_t columns = std::size_t(std::max(1, m_options.columns));
    const std::size_t first = m_options.row * columns;
    const double extent = proxyCardExtent(lumiq::Measure::of(context), m_options.cardType);
    std::vector<toolkit::ComponentPtr> cells;
    // Runs over places, not members: with seven members in three columns, row 2 starts at 6, so
    // place 6 gets a card while 7 and 8 keep a null cell.
    for (std::size_t index = first; index < first + columns; ++index) {
        toolkit::ComponentPtr cell;
        if (index < group.size()) {
            const models::Proxy& proxy = group[index];
            cell = std::make_shared<ProxyCard>(m_container,
                                               ProxyCard::Options{.groupName = group.name(),
                                                                  .groupType = group.group().type,
                                                                  .proxy = proxy,
                                                                  .cardType = m_options.cardType,
                                                                  .testUrl = group.group().testUrl},
                                               ProxyCard::keyOf(group.name(), proxy.name));
        }
        // An empty place keeps a short last row's cards as wide as a full row's.
        cells.push_back(toolkit::Flexible::expanded(
            toolkit::ConstrainedBox::sized(std::nullopt, extent, std::move(cell))));
    }
    toolkit::FlexOptions row;
    row.spacing = kCardGap;
    // Both surfaces leave 8 below the cards, so a row is equally high on either.
    if (m_options.surface == GroupRowSurface::Page)
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, 0, 0, kCardGap},
            std::make_shared<toolkit::Flex>(row, std::move(cells)));
    // With seven members in three columns, row 1 reaches 3 + 3 = 6 and stays square, while row 2
    // reaches 9 and gets the rounded bottom.
    const bool last = first + columns >= group.size();
    const double radius = last ? 24 * lumiq::halfTextScaleOf(context) : 0;
    const lumiq::SurfaceLevel level = lumiq::raisedSurfaceLevelOf(context);
    toolkit::ShapeDecoration surface;
    surface.color = toolkit::Color(lumiq::colorIn(level, lumiq::colorSchemeOf(context)));
    surface.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius{0, 0, radius, radius});
    return std::make_shared<toolkit::DecoratedBox>(
        std::move(surface),
        std::make_shared<lumiq::SurfaceScope>(
            level, std::make_shared<toolkit::Padding>(
                       toolkit::EdgeInsets{kRowSidePadding, 0, kRowSidePadding, kRowBottomPadding},
                       std::make_shared<toolkit::Flex>(row, std::move(cells)))));
}

} // namespace views::proxies
