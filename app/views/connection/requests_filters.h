#pragma once

#include "app/features/connection/tracker_info_list.h"
#include "app/widgets/records/record_filter_controller.h"

#include <memory>

namespace reactive {
class Container;
}

namespace views::connection {

using TrackerFilterController =
    widgets::RecordFilterController<features::connection::TrackerInfoPtr>;

// The requests page's filters and grouping: the connection facets and groupings, starting
// with the grouping the settings remember and remembering every change.
[[nodiscard]] std::unique_ptr<TrackerFilterController>
makeRequestsFilters(reactive::Container& container);

} // namespace views::connection
