#include "app/database/sql/stepped_row.h"

#include <sqlite3.h>

namespace database {

SqlValueView SteppedRow::at(std::size_t index) const
{
    const int column = static_cast<int>(index);
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        if (!text)
            return std::string_view();
        return std::string_view(
            text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
    }
    }
}

std::optional<SqlValueView> SteppedRow::view(std::string_view label, std::size_t position) const
{
    const auto& labels = *m_labels;
    if (position < labels.size() && labels[position] == label)
        return at(position);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == label)
            return at(i);
    }
    return std::nullopt;
}

} // namespace database
