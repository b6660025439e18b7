#pragma once

#include "app/database/sql/sql_value.h"

#include <string>

namespace database {

// A WHERE condition: constant SQL text with "?" placeholders, and the values bound to them.
// An empty condition matches every row.
struct Filter {
    std::string sql;
    SqlParams params;

    [[nodiscard]] bool matchesAll() const { return sql.empty(); }
    // " WHERE …" or nothing.
    [[nodiscard]] std::string whereClause() const { return sql.empty() ? "" : " WHERE " + sql; }
};

// Both conditions.
[[nodiscard]] Filter operator&&(const Filter& a, const Filter& b);
// column = value.
[[nodiscard]] Filter columnEquals(const std::string& column, SqlValue value);
// column IS NULL.
[[nodiscard]] Filter columnIsNull(const std::string& column);
// The enumeration column holds the member name: it IS NOT NULL AND equals it.
[[nodiscard]] Filter enumColumnEquals(const std::string& column, const std::string& memberName);
// column is none of keys. One bound value however many keys there are.
[[nodiscard]] Filter columnNotIn(const std::string& column, const std::vector<std::int64_t>& keys);
// column is one of keys. One bound value however many keys there are.
[[nodiscard]] Filter columnIn(const std::string& column, const std::vector<std::int64_t>& keys);

} // namespace database
