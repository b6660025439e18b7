#pragma once

#include "app/widgets/records/column_widths.h"
#include "app/widgets/records/record_column.h"
#include "app/widgets/records/record_table.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace widgets {

// Narrower than this, record views show items instead of a table.
inline constexpr double kTableMinWidth = 720;
// The header and the rows sit 8 pixels in from either side.
inline constexpr double kTableHorizontalInset = 16;

// Twenty pixels of text at the user's text scale plus 16 of padding (36 at 100 %).
[[nodiscard]] inline double tableRowHeight(double textScale)
{
    return 20 * textScale + 16;
}

// What the table's layout depends on besides its columns. The theme is an identity the views
// hand in: a different theme may measure text differently.
struct TableLayoutInput {
    double width = 0;
    double textScale = 1;
    std::string locale;
    std::size_t theme = 0;

    friend bool operator==(const TableLayoutInput&, const TableLayoutInput&) = default;
};

// Lays a record table out for a width and keeps the last layout while nothing it depends on
// changed, so that a rebuild with the same width, dragged widths, row height, locale and theme
// reuses the table.
template <typename T>
class RecordTableLayout final {
public:
    using Columns = std::function<std::vector<RecordColumn<T>>(double width)>;

    // Null below the table width.
    [[nodiscard]] std::shared_ptr<const RecordTable<T>>
    layout(const TableLayoutInput& input, const ColumnWidthMap& dragged, const Columns& columns)
    {
        if (input.width < kTableMinWidth)
            return nullptr;
        Key key{input, dragged, tableRowHeight(input.textScale)};
        if (m_table && key == m_key)
            return m_table;
        auto table = std::make_shared<RecordTable<T>>();
        table->columns = columns(input.width);
        for (const auto& column : table->columns)
            table->specs.push_back(column.spec);
        table->widths =
            resolveColumnWidths(table->specs, dragged, input.width - kTableHorizontalInset);
        table->rowHeight = key.rowHeight;
        m_table = std::move(table);
        m_key = std::move(key);
        ++m_layoutCount;
        return m_table;
    }

    [[nodiscard]] std::size_t layoutCount() const { return m_layoutCount; }

private:
    struct Key {
        TableLayoutInput input;
        ColumnWidthMap dragged;
        double rowHeight = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    std::shared_ptr<const RecordTable<T>> m_table;
    Key m_key;
    std::size_t m_layoutCount = 0;
};

} // namespace widgets
