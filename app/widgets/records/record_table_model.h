#pragma once

#include "app/widgets/records/record_access.h"
#include "app/widgets/records/record_sorter.h"
#include "app/widgets/records/record_table_layout.h"
#include "app/widgets/records/sort_state.h"
#include "app/widgets/records/table_column_widths.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace widgets {

// The state behind a record table frame: dragged widths, the sort state and its sorter, and
// the cached layout. A view builds with build() and forwards header taps, drags and resets;
// the sort state is not persisted, so every new model starts unsorted.
template <typename Item>
class RecordTableModel final {
public:
    using Record = RecordOf<Item>;
    using List = std::shared_ptr<const std::vector<Item>>;
    using Columns = typename RecordTableLayout<Record>::Columns;

    struct Frame {
        // Null on narrow layouts, where the records stay as given.
        std::shared_ptr<const RecordTable<Record>> table;
        List records;
    };

    RecordTableModel(reactive::Container& container, std::string tableId, Reverse reverse)
        : m_widths(container, std::move(tableId)), m_reverse(reverse)
    {}

    [[nodiscard]] Frame build(const TableLayoutInput& input, const List& records,
                              const Columns& columns)
    {
        m_table = m_layout.layout(input, m_widths.columnWidths(), columns);
        if (!m_table)
            return {nullptr, records};
        return {m_table, m_sorter.sort(records, m_table->columns, m_sortState, m_reverse)};
    }

    [[nodiscard]] const std::optional<SortState>& sortState() const { return m_sortState; }
    [[nodiscard]] const RecordSorter<Item>& sorter() const { return m_sorter; }
    [[nodiscard]] const RecordTableLayout<Record>& layout() const { return m_layout; }
    [[nodiscard]] TableColumnWidths& widths() { return m_widths; }

    // A tap on the header of column `index` of the last built table.
    void tapHeader(std::size_t index)
    {
        assert(m_table && index < m_table->columns.size());
        const RecordColumn<Record>& column = m_table->columns[index];
        m_sortState = nextSortState(m_sortState, column.id(), column.firstDirection);
    }
    // A drag of the boundary right of column `index` of the last built table.
    void resize(std::size_t index, double delta)
    {
        assert(m_table);
        m_widths.resize(m_table->specs, m_table->widths, index, delta);
    }
    void endResize() { m_widths.saveColumnWidths(); }
    void resetWidths() { m_widths.resetColumnWidths(); }

private:
    TableColumnWidths m_widths;
    Reverse m_reverse;
    RecordSorter<Item> m_sorter;
    RecordTableLayout<Record> m_layout;
    std::optional<SortState> m_sortState;
    std::shared_ptr<const RecordTable<Record>> m_table;
};

} // namespace widgets
