#include "app/database/sql/sql_row.h"

#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"

namespace database {

const SqlValue* SqlRow::find(std::string_view label) const
{
    const auto& labels = *m_labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == label)
            return &m_values[i];
    }
    return nullptr;
}

const SqlValue* SqlRow::find(std::string_view label, std::size_t position) const
{
    const auto& labels = *m_labels;
    if (position < labels.size() && labels[position] == label)
        return &m_values[position];
    return find(label);
}

std::optional<SqlValueView> SqlRow::view(std::string_view label, std::size_t position) const
{
    const SqlValue* value = find(label, position);
    if (!value)
        return std::nullopt;
    return viewOf(*value);
}

const SqlValue& SqlRow::require(std::string_view label) const
{
    const SqlValue* value = find(label);
    if (!value)
        throw DatabaseException(database::codes::kUnreadableColumn,
                                "Column " + std::string(label) + " is not in the result");
    return *value;
}

std::int64_t SqlRow::integer(std::string_view label) const
{
    auto value = optionalInteger(label);
    if (!value)
        throw DatabaseException(database::codes::kUnreadableColumn,
                                "Column " + std::string(label) + " is NULL but must hold a value");
    return *value;
}

std::string SqlRow::text(std::string_view label) const
{
    auto value = optionalText(label);
    if (!value)
        throw DatabaseException(database::codes::kUnreadableColumn,
                                "Column " + std::string(label) + " is NULL but must hold a value");
    return std::move(*value);
}

std::optional<std::int64_t> SqlRow::optionalInteger(std::string_view label) const
{
    const SqlValue& value = require(label);
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return static_cast<std::int64_t>(*real);
    if (isNull(value))
        return std::nullopt;
    throw DatabaseException(database::codes::kUnreadableColumn,
                            "Column " + std::string(label) +
                                " holds text where an integer belongs");
}

std::optional<std::string> SqlRow::optionalText(std::string_view label) const
{
    const SqlValue& value = require(label);
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (isNull(value))
        return std::nullopt;
    throw DatabaseException(database::codes::kUnreadableColumn,
                            "Column " + std::string(label) + " holds a number where text belongs");
}

} // namespace database
