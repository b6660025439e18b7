/*
 * Stacks the sections in one column and makes that column the single child of a padded scroll
 * view, so the sections are laid out together as one box.
 */
#include "app/features/connection/views/detail_scroll_list.h"

#include "lumiq_ui/kit/context.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"

namespace features::connection {

toolkit::ComponentPtr detailScrollList(toolkit::BuildContext& context,
                                       std::vector<toolkit::ComponentPtr> sections, double top)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    // The column takes just the height of its sections, since a scroll view sets no height to
    // fill.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::ScrollViewOptions scrolling;
    // Lets the list answer a drag even when its sections are shorter than the view.
    scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
    // The padding sits inside the scroll view, so it moves with the content.
    return std::make_shared<toolkit::CustomScrollView>(
        scrolling, std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                       toolkit::EdgeInsets{16, top, 16, lumiq::bottomClearanceOf(context) + 20},
                       std::make_shared<toolkit::SliverToBoxAdapter>(
                           std::make_shared<toolkit::Flex>(column, std::move(sections))))});
}

} // namespace features::connection
