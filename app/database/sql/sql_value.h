#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace database {

// One SQLite value as it crosses the layer: NULL, INTEGER, REAL or TEXT. Blobs are not used by
// any table and are read as text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// Positional parameters, bound in order to the statement's "?" placeholders.
using SqlParams = std::vector<SqlValue>;

[[nodiscard]] inline bool isNull(const SqlValue& value)
{
    return std::holds_alternative<std::nullptr_t>(value);
}

} // namespace database
