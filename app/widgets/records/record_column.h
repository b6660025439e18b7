#pragma once

#include "app/widgets/records/sort_key.h"
#include "app/widgets/records/sort_state.h"
#include "app/widgets/records/table_column.h"

#include <functional>
#include <string>

namespace widgets {

// One column of a table of records of type T, without its cells: those come with the views.
template <typename T>
struct RecordColumn {
    TableColumn spec;
    // Empty when the column cannot sort; its header still cycles the sort state.
    std::function<SortKey(const T&)> sortKey;
    // Time, duration, speed and traffic columns show the largest first on the first tap.
    SortDirection firstDirection = SortDirection::Ascending;

    [[nodiscard]] const std::string& id() const { return spec.id; }
};

} // namespace widgets
