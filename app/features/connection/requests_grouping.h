#pragma once

#include "app/models/record_filter/record_grouper.h"

#include <optional>

namespace reactive {
class Container;
}

namespace features::connection {

// The grouping the requests page remembers, stored by name under "requests" in the
// application settings' record groupings. A stored name that is no grouping reads as none.
[[nodiscard]] std::optional<models::RecordGrouping>
savedRequestsGrouping(reactive::Container& container);
// Stores the grouping, or removes the entry for none; the other settings stay.
void saveRequestsGrouping(reactive::Container& container,
                          std::optional<models::RecordGrouping> grouping);

} // namespace features::connection
