#pragma once

#include "app/widgets/records/record_access.h"
#include "app/widgets/records/record_column.h"
#include "app/widgets/records/sort_state.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace widgets {

// Whether a list runs oldest first (requests, DNS queries): the sort then works on the list
// turned around and turns its result around again, so equal keys keep the given order.
enum class Reverse { No, Yes };

// Sorts a table's records by its sort state, remembering the last sort: the identical list
// object with the same state gives back the identical result without sorting again.
template <typename Item>
class RecordSorter final {
public:
    using Record = RecordOf<Item>;
    using List = std::shared_ptr<const std::vector<Item>>;

    // The records in the sort state's order; the records themselves when there is no state,
    // its column is not among the columns, or the column has no sort key. Equal keys keep
    // their given order in both directions.
    [[nodiscard]] List sort(const List& records, const std::vector<RecordColumn<Record>>& columns,
                            const std::optional<SortState>& state, Reverse reverse = Reverse::No)
    {
        const RecordColumn<Record>* column = sortedColumn(columns, state);
        if (!column || !records)
            return records;
        if (records == m_lastInput && state == m_lastState)
            return m_lastResult;
        m_lastResult = sorted(*records, *column, state->direction, reverse);
        m_lastInput = records;
        m_lastState = state;
        ++m_sortCount;
        return m_lastResult;
    }

    // How many sorts ran, cached answers left out.
    [[nodiscard]] std::size_t sortCount() const { return m_sortCount; }

private:
    static const RecordColumn<Record>*
    sortedColumn(const std::vector<RecordColumn<Record>>& columns,
                 const std::optional<SortState>& state)
    {
        if (!state)
            return nullptr;
        const auto found = std::find_if(columns.begin(), columns.end(), [&](const auto& column) {
            return column.id() == state->columnId;
        });
        if (found == columns.end() || !found->sortKey)
            return nullptr;
        return &*found;
    }

    static List sorted(const std::vector<Item>& records, const RecordColumn<Record>& column,
                       SortDirection direction, Reverse reverse)
    {
        const std::size_t count = records.size();
        const auto at = [&](std::size_t position) -> const Item& {
            return reverse == Reverse::Yes ? records[count - 1 - position] : records[position];
        };
        std::vector<SortKey> keys;
        keys.reserve(count);
        for (std::size_t position = 0; position < count; ++position)
            keys.push_back(column.sortKey(recordOf(at(position))));
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        const bool descending = direction == SortDirection::Descending;
        // Ties go to the smaller position whatever the direction.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (keys[a] < keys[b])
                return !descending;
            if (keys[b] < keys[a])
                return descending;
            return a < b;
        });
        if (reverse == Reverse::Yes)
            std::reverse(order.begin(), order.end());
        auto result = std::make_shared<std::vector<Item>>();
        result->reserve(count);
        for (const std::size_t position : order)
            result->push_back(at(position));
        return result;
    }

    List m_lastInput;
    std::optional<SortState> m_lastState;
    List m_lastResult = std::make_shared<const std::vector<Item>>();
    std::size_t m_sortCount = 0;
};

} // namespace widgets
