#include "toolkit/widgets/scroll_view.h"

#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"

namespace toolkit {

namespace {

ComponentPtr scrollingViewport(const ScrollViewOptions& options, std::vector<ComponentPtr> slivers)
{
    const AxisDirection direction = options.scrollable.axisDirection;
    const std::optional<double> cacheExtent = options.cacheExtent;
    return std::make_shared<Scrollable>(
        options.scrollable, [direction, cacheExtent,
                             slivers = std::move(slivers)](BuildContext&, ViewportOffset& offset) {
            return std::make_shared<Viewport>(offset, direction, slivers, cacheExtent);
        });
}

} // namespace

ComponentPtr CustomScrollView::build(BuildContext&) const
{
    return scrollingViewport(m_options, m_slivers);
}

ComponentPtr ListView::build(BuildContext&) const
{
    ComponentPtr list =
        m_itemExtent
            ? ComponentPtr(std::make_shared<SliverFixedExtentList>(*m_itemExtent, m_delegate))
            : ComponentPtr(std::make_shared<SliverList>(m_delegate));
    if (m_padding != EdgeInsets{})
        list = std::make_shared<SliverPadding>(m_padding, std::move(list));
    return scrollingViewport(m_options, {std::move(list)});
}

} // namespace toolkit
