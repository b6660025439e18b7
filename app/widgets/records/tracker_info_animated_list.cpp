#include "app/widgets/records/tracker_info_animated_list.h"

#include "app/widgets/records/record_feed_list.h"

#include "lumiq_ui/keyed_animated_list.h"
#include "lumiq_ui/route_motion_hold.h"

#include "toolkit/widgets/layout_components.h"

namespace widgets {

toolkit::ComponentPtr TrackerInfoAnimatedList::build(toolkit::BuildContext&) const
{
    return std::make_shared<lumiq::ArrivalCacheExtentBuilder>(
        [connections = m_connections, builder = m_itemBuilder, rowHeight = m_tableRowHeight,
         controller = m_controller, padding = m_padding](std::optional<double> cacheExtent) {
            lumiq::KeyedAnimatedListOptions options;
            if (!rowHeight)
                options.separator = toolkit::ConstrainedBox::sized(std::nullopt, kRecordItemGap);
            options.controller = controller;
            options.padding = padding;
            options.estimatedExtent = rowHeight.value_or(kRecordItemExtent);
            options.duration = std::chrono::milliseconds(300);
            options.cacheExtent = cacheExtent;
            return std::make_shared<lumiq::KeyedAnimatedList<Connection>>(
                connections,
                [](const Connection& connection) { return toolkit::Key::value(connection->id); },
                builder, std::move(options));
        });
}

} // namespace widgets
