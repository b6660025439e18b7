#include "app/views/proxies/proxy_group_view.h"

#include "app/views/proxies/group_row.h"
#include "app/views/proxies/proxies_list_geometry.h"
#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/scroll/scroll.h"
#include "toolkit/widgets/scroll_view.h"

#include <algorithm>

namespace views::proxies {
std::string groupGridStorageKey(std::optional<std::int64_t> profileId, const std::string& groupName)
{
    const std::string profile = profileId ? std::to_string(*profileId) : "null";
    return profile + "_proxiesTabList_" + groupName;
}

ProxyGroupView::ProxyGroupView(reactive::Container& container, Options options)
    : StatelessComponent(toolkit::Key::value(options.groups[options.group].name())),
      m_container(container), m_options(std::move(options))
{}

toolkit::ComponentPtr ProxyGroupView::build(toolkit::BuildContext& context) const
{
    const models::GroupView group = m_options.groups[m_options.group];
    const int columns = std::max(1, m_options.columns);
    const int rows = int((group.size() + std::size_t(columns) - 1) / std::size_t(columns));
    toolkit::ScrollViewOptions scrolling;
    scrolling.scrollable.controller = m_options.controller;
    auto grid = std::make_shared<toolkit::ListView>(
        std::move(scrolling),
        toolkit::SliverChildBuilderDelegate{
            .builder = [container = &m_container, groups = m_options.groups,
                        index = m_options.group, columns, cardType = m_options.cardType](
                           toolkit::BuildContext&, int row) -> toolkit::ComponentPtr {
                return std::make_shared<GroupRow>(
                    *container,
                    GroupRow::Options{.groups = groups,
                                      .group = index,
                                      .row = std::size_t(row),
                                      .columns = columns,
                                      .cardType = cardType,
                                      .surface = GroupRowSurface::Page},
                    toolkit::Key::value(std::to_string(row)));
            },
            .childCount = rows,
            .findChildIndex = {}},
        proxyCardExtentWithGap(lumiq::Measure::of(context), m_options.cardType),
        toolkit::EdgeInsets{kPageSidePadding, 0, kPageSidePadding,
                            lumiq::bottomClearanceOf(context) + kPageBottomPadding});
    lumiq::ScrollbarOptions bar;
    bar.controller = m_options.controller;
    return std::make_shared<lumiq::Scrollbar>(std::move(bar), std::move(grid));
}

} // namespace views::proxies
