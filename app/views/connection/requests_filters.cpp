/*
 * Builds the filter controller of the requests page from the connection facets and groupers,
 * starting it with the saved grouping and giving it a callback that stores a grouping.
 */
#include "app/views/connection/requests_filters.h"

#include "app/features/connection/requests_grouping.h"
#include "app/models/record_filter/record_facets.h"

namespace views::connection {

std::unique_ptr<TrackerFilterController> makeRequestsFilters(reactive::Container& container)
{
    return std::make_unique<TrackerFilterController>(
        models::trackerInfoFacets(), models::trackerInfoGroupers(),
        features::connection::savedRequestsGrouping(container),
        [&container](std::optional<models::RecordGrouping> grouping) {
            // The callback keeps a reference to the container, so the container must outlive the
            // returned controller.
            features::connection::saveRequestsGrouping(container, grouping);
        });
}

} // namespace views::connection
