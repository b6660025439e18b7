#include "app/widgets/records/tracker_info_animated_list.h"

#include "app/widgets/records/record_feed_list.h"

#include "lumiq_ui/lists/keyed_animated_list.h"
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "toolkit/widgets/layout_components.h"

namespace widgets {

toolkit::Key TrackerInfoAnimatedList::keyOf(const models::TrackerInfo& connection)
{
    return toolkit::Key::value(connection.id);
}

TrackerInfoAnimatedList::Rows TrackerInfoAnimatedList::rowsOf(const Connections& connections,
                                                              const Rows& before)
{
    std::vector<toolkit::Key> keys;
    if (connections) {
        keys.reserve(connections->size());
        for (const Connection& connection : *connections)
            keys.push_back(keyOf(*connection));
    }
    return lumiq::keyedRowsOf(std::move(keys), before);
}

toolkit::ComponentPtr TrackerInfoAnimatedList::build(toolkit::BuildContext&) const
{
    return std::make_shared<lumiq::ArrivalCacheExtentBuilder>(
        [connections = m_connections, rows = m_rows, builder = m_itemBuilder,
         rowHeight = m_tableRowHeight, controller = m_controller,
         padding = m_padding](std::optional<double> cacheExtent) {
            lumiq::KeyedAnimatedListOptions options;
            if (!rowHeight)
                options.separator = toolkit::ConstrainedBox::sized(std::nullopt, kRecordItemGap);
            options.controller = controller;
            options.padding = padding;
            options.estimatedExtent = rowHeight.value_or(kRecordItemExtent);
            options.duration = std::chrono::milliseconds(300);
            options.cacheExtent = cacheExtent;
            options.itemsChange = lumiq::KeyedItemsChange::Never;
            using List = lumiq::KeyedAnimatedList<Connection>;
            if (rows)
                return std::make_shared<List>(connections, rows, builder, std::move(options));
            return std::make_shared<List>(
                connections, [](const Connection& connection) { return keyOf(*connection); },
                builder, std::move(options));
        });
}

} // namespace widgets
