#pragma once

#include <optional>
#include <string>

namespace widgets {

enum class SortDirection { Ascending, Descending };

// The column a table is sorted by. The table keeps it while the column is absent at the
// current width, so the sort comes back when the column does.
struct SortState {
    std::string columnId;
    SortDirection direction = SortDirection::Ascending;

    friend bool operator==(const SortState&, const SortState&) = default;
};

// The state after a tap on a column's header: first direction, the other one, unsorted.
[[nodiscard]] std::optional<SortState> nextSortState(const std::optional<SortState>& current,
                                                     const std::string& columnId,
                                                     SortDirection firstDirection);

} // namespace widgets
