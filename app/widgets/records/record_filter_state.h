#pragma once

#include "app/models/record_filter/record_filter.h"
#include "app/models/record_filter/record_grouper.h"

#include <optional>
#include <vector>

namespace widgets {

// The filters of a record view, in the order they were added, and its grouping.
struct RecordFilterState {
    std::vector<models::RecordFilter> filters;
    std::optional<models::RecordGrouping> grouping;

    friend bool operator==(const RecordFilterState&, const RecordFilterState&) = default;
};

} // namespace widgets
