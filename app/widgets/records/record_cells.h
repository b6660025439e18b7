#pragma once

#include "app/widgets/records/record_cell_text.h"
#include "app/widgets/records/record_table.h"

#include "toolkit/widgets/component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace widgets {

// How a host draws one column's cell of a record.
template <typename T>
using RecordCellBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const T&)>;
// The cell builders of a host's columns, by column id.
template <typename T>
using RecordCellBuilders = std::map<std::string, RecordCellBuilder<T>>;

// A record's cells in the table's column order; a column without a builder stays empty.
template <typename T>
[[nodiscard]] std::vector<toolkit::ComponentPtr>
buildCells(toolkit::BuildContext& context, const RecordTable<T>& table,
           const RecordCellBuilders<T>& builders, const T& record)
{
    std::vector<toolkit::ComponentPtr> cells;
    cells.reserve(table.columns.size());
    for (const auto& column : table.columns) {
        const auto found = builders.find(column.id());
        cells.push_back(found == builders.end() ? std::make_shared<RecordCellText>(QString())
                                                : found->second(context, record));
    }
    return cells;
}

} // namespace widgets
