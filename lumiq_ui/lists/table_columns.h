#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumiq {

// How one column of a table is laid out: a fixed width, or a share of the width the fixed
// columns leave. Every column has one or the other.
struct TableColumn {
    // Stored widths are looked up by it.
    std::string id;
    // The header label, already localized.
    std::string title;
    std::optional<double> width;
    double flex = 0;
    // Numbers: the cells and the header hug the end.
    bool alignEnd = false;

    friend bool operator==(const TableColumn&, const TableColumn&) = default;
};

// Widths the user set, by column id.
using StoredColumnWidths = std::map<std::string, double>;

// No column is laid out narrower than this while some widths are stored.
inline constexpr double kMinTableColumnWidth = 48;

// One width per column for the available width. A stored width replaces the column's own.
// While nothing is stored, or the width left gives every flexible column at least the minimum,
// flexible columns share what the others leave by their flex (none at all when their flex adds
// up to 0); otherwise every column (a flexible one counting as the minimum) is scaled by one
// factor to fill the width exactly.
[[nodiscard]] std::vector<double> resolveColumnWidths(const std::vector<TableColumn>& columns,
                                                      const StoredColumnWidths& stored,
                                                      double available);

} // namespace lumiq
