#pragma once

#include <optional>
#include <string>

namespace widgets {

// How one column of a record table is laid out: a fixed width, or a share of the width the
// fixed columns leave. Every column has one or the other.
struct TableColumn {
    std::string id;
    std::string label;
    std::optional<double> width;
    double flex = 0;
    // Numbers: the cells and the header hug the end.
    bool end = false;

    friend bool operator==(const TableColumn&, const TableColumn&) = default;
};

} // namespace widgets
