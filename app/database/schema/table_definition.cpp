#include "app/database/schema/table_definition.h"

#include <algorithm>
#include <cassert>

namespace database {

std::string TableDefinition::createStatement() const
{
    return createStatement(name);
}

std::string TableDefinition::createStatement(const std::string& tableName) const
{
    std::string text = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(tableName) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += columns[i].definition();
    }
    text += ", PRIMARY KEY (";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += quoteIdentifier(keys[i]);
    }
    text += "));";
    return text;
}

const ColumnDefinition& TableDefinition::column(const std::string& columnName) const
{
    auto found = std::find_if(columns.begin(), columns.end(), [&](const ColumnDefinition& column) {
        return column.name == columnName;
    });
    assert(found != columns.end() && "no such column");
    return *found;
}

bool TableDefinition::hasColumn(const std::string& columnName) const
{
    return std::any_of(columns.begin(), columns.end(),
                       [&](const ColumnDefinition& column) { return column.name == columnName; });
}

bool TableDefinition::hasRowidKey() const
{
    return keys.size() == 1 && column(keys.front()).type == SqlType::Integer;
}

bool TableDefinition::isRequiredOnInsert(const ColumnDefinition& candidate) const
{
    if (candidate.isNullable() || candidate.defaultValue)
        return false;
    return !(hasRowidKey() && candidate.name == keys.front());
}

std::string TableDefinition::columnList() const
{
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += quoteIdentifier(columns[i].name);
    }
    return text;
}

} // namespace database
