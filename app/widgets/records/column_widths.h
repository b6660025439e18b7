#pragma once

#include "app/models/record/ordered_map.h"
#include "app/widgets/records/table_column.h"

#include <cstddef>
#include <string>
#include <vector>

namespace widgets {

// Widths the user dragged, by column id.
using ColumnWidthMap = records::OrderedMap<std::string, double>;

// No column is laid out or dragged narrower than this.
inline constexpr double kMinColumnWidth = lumiq::kMinTableColumnWidth;

// The kit's column widths, with the dragged widths as the stored ones.
[[nodiscard]] std::vector<double> resolveColumnWidths(const std::vector<TableColumn>& specs,
                                                      const ColumnWidthMap& dragged,
                                                      double available);

// The dragged widths after moving the boundary right of column `index` by `delta` pixels
// (already in reading direction). Growing takes from the columns to the right, nearest first,
// none below the minimum; shrinking, at most down to the minimum, gives to the next column
// alone. Columns whose width changed get it in the map; the others keep their entries.
[[nodiscard]] ColumnWidthMap resizeColumn(const std::vector<TableColumn>& specs,
                                          const std::vector<double>& widths,
                                          const ColumnWidthMap& dragged, std::size_t index,
                                          double delta);

} // namespace widgets
