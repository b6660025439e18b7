#include "app/database/sql/stepped_row.h"

#include <sqlite3.h>

namespace database {

SqlValueView SteppedRow::at(std::size_t index) const
{
    // The column is looked up once and its value read from there: each sqlite3_column_* call
    // looks the column up anew, which for a long read costs more than the values themselves.
    // The value is unprotected, which only matters to a connection shared between threads.
    sqlite3_value* value = sqlite3_column_value(m_statement, static_cast<int>(index));
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        if (!text)
            return std::string_view();
        return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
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
