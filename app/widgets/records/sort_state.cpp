#include "app/widgets/records/sort_state.h"

namespace widgets {

std::optional<SortState> nextSortState(const std::optional<SortState>& current,
                                       const std::string& columnId, SortDirection firstDirection)
{
    if (!current || current->columnId != columnId)
        return SortState{columnId, firstDirection};
    if (current->direction == firstDirection) {
        const SortDirection other = firstDirection == SortDirection::Descending
                                        ? SortDirection::Ascending
                                        : SortDirection::Descending;
        return SortState{columnId, other};
    }
    return std::nullopt;
}

} // namespace widgets
