#pragma once

#include "app/widgets/records/record_column.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace widgets::testing {

// A record small enough to read in a test: a name to sort as text and a size as a number.
struct Row {
    std::string name;
    std::int64_t size = 0;
};
using Rows = std::shared_ptr<const std::vector<Row>>;

enum class Sortable { No, Yes };

inline RecordColumn<Row> nameColumn(Sortable sortable)
{
    RecordColumn<Row> column{
        {"name", "Name", std::nullopt, 1, false}, {}, SortDirection::Ascending};
    if (sortable == Sortable::Yes)
        column.sortKey = [](const Row& row) -> SortKey { return row.name; };
    return column;
}
inline RecordColumn<Row> sizeColumn(double width)
{
    return {{"size", "Size", width, 0, true},
            [](const Row& row) -> SortKey { return row.size; },
            SortDirection::Descending};
}

// The names of the rows in their order, one letter each: "bac".
inline std::string namesOf(const Rows& rows)
{
    std::string names;
    for (const Row& row : *rows)
        names += row.name;
    return names;
}

} // namespace widgets::testing
