#include "app/database/rows/filter.h"

#include "app/database/schema/column_definition.h"

namespace database {

namespace {

std::string jsonArray(const std::vector<std::int64_t>& keys)
{
    std::string text = "[";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(keys[i]);
    }
    return text + "]";
}

} // namespace

Filter operator&&(const Filter& a, const Filter& b)
{
    if (a.matchesAll())
        return b;
    if (b.matchesAll())
        return a;
    Filter both{"(" + a.sql + ") AND (" + b.sql + ")", a.params};
    both.params.insert(both.params.end(), b.params.begin(), b.params.end());
    return both;
}

Filter columnEquals(const std::string& column, SqlValue value)
{
    return {quoteIdentifier(column) + " = ?", {std::move(value)}};
}

Filter columnIsNull(const std::string& column)
{
    return {quoteIdentifier(column) + " IS NULL", {}};
}

Filter enumColumnEquals(const std::string& column, const std::string& memberName)
{
    const std::string name = quoteIdentifier(column);
    return {name + " IS NOT NULL AND " + name + " = ?", {memberName}};
}

Filter columnNotIn(const std::string& column, const std::vector<std::int64_t>& keys)
{
    return {quoteIdentifier(column) + " NOT IN (SELECT value FROM json_each(?))",
            {jsonArray(keys)}};
}

Filter columnIn(const std::string& column, const std::vector<std::int64_t>& keys)
{
    return {quoteIdentifier(column) + " IN (SELECT value FROM json_each(?))", {jsonArray(keys)}};
}

} // namespace database
