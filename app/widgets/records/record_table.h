#pragma once

#include "app/widgets/records/record_column.h"
#include "app/widgets/records/table_column.h"

#include <vector>

namespace widgets {

// A record table laid out for one width: columns, their layout specs and widths in display
// order, and the height of one row.
template <typename T>
struct RecordTable {
    std::vector<RecordColumn<T>> columns;
    std::vector<TableColumn> specs;
    std::vector<double> widths;
    double rowHeight = 0;
};

} // namespace widgets
