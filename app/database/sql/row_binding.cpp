#include "app/database/sql/row_binding.h"

#include <sqlite3.h>

namespace database {

RowBinding& RowBinding::integer(std::int64_t value)
{
    note(sqlite3_bind_int64(m_statement, m_count + 1, value));
    return *this;
}

RowBinding& RowBinding::text(std::string_view value)
{
    // SQLite takes a text without data for NULL; an empty view stays an empty text.
    const char* data = value.data() ? value.data() : "";
    note(sqlite3_bind_text64(m_statement, m_count + 1, data, value.size(), SQLITE_STATIC,
                             SQLITE_UTF8));
    return *this;
}

RowBinding& RowBinding::null()
{
    note(sqlite3_bind_null(m_statement, m_count + 1));
    return *this;
}

RowBinding& RowBinding::optionalInteger(const std::optional<std::int64_t>& value)
{
    return value ? integer(*value) : null();
}

RowBinding& RowBinding::optionalText(const std::optional<std::string>& value)
{
    return value ? text(*value) : null();
}

void RowBinding::note(int result)
{
    ++m_count;
    if (result != SQLITE_OK && m_failure == SQLITE_OK)
        m_failure = result;
}

} // namespace database
