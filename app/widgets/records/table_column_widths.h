#pragma once

#include "app/widgets/records/column_widths.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}

namespace widgets {

// The dragged column widths of one table, kept in the application settings under
// "tableColumnWidths" by the table's id. The widths are read once, on first use; afterwards
// drags change them here and only the end of a drag or a reset writes them back.
class TableColumnWidths final {
public:
    TableColumnWidths(reactive::Container& container, std::string tableId);

    [[nodiscard]] const std::string& tableId() const { return m_tableId; }
    [[nodiscard]] const ColumnWidthMap& columnWidths();

    // Moves the boundary right of column `index` (see resizeColumn).
    void resize(const std::vector<TableColumn>& specs, const std::vector<double>& widths,
                std::size_t index, double delta);
    // Stores the current widths under the table's id, dropping every table left without any.
    void saveColumnWidths();
    // Forgets the dragged widths and saves, which removes the table's entry.
    void resetColumnWidths();

private:
    reactive::Container& m_container;
    std::string m_tableId;
    std::optional<ColumnWidthMap> m_columnWidths;
};

} // namespace widgets
