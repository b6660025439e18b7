#include "app/database/rows/companion.h"
#include "app/database/sql/database_codes.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace database {

namespace {

std::size_t positionOf(const TableDefinition& table, const std::string& column)
{
    auto found = std::find_if(table.columns.begin(), table.columns.end(),
                              [&](const ColumnDefinition& c) { return c.name == column; });
    assert(found != table.columns.end() && "column of another table");
    return static_cast<std::size_t>(found - table.columns.begin());
}

std::string companionName(const std::string& table)
{
    std::string name = fieldName(table);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "Companion";
}

std::string textOf(const SqlValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return std::to_string(*real);
    if (const auto* text = std::get_if<std::string>(&value))
        return "\"" + *text + "\"";
    return "null";
}

// Columns whose values hold passwords or keys; their text form is "***".
bool isSecret(const std::string& table, const std::string& column)
{
    return (table == "custom_proxies" && column == "definition") ||
           (table == "profiles" && column == "age_secret_key");
}

// The column's own check of a present value, or none when it passes.
std::optional<std::string> checkValue(const ColumnDefinition& column, const SqlValue& value)
{
    if (isNull(value))
        return column.isNullable() ? std::nullopt
                                   : std::optional<std::string>("This value must not be null");
    if (column.type == SqlType::Integer && !std::holds_alternative<std::int64_t>(value))
        return "Expected an integer";
    if (column.type == SqlType::Text && !std::holds_alternative<std::string>(value))
        return "Expected a text";
    return std::nullopt;
}

} // namespace

std::string fieldName(const std::string& column)
{
    std::string name;
    bool upper = false;
    for (char c : column) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

Companion& Companion::set(const std::string& column, SqlValue value)
{
    const std::size_t position = positionOf(*m_table, column);
    auto at = std::find_if(m_values.begin(), m_values.end(), [&](const auto& entry) {
        return positionOf(*m_table, entry.first) >= position;
    });
    if (at != m_values.end() && at->first == column)
        at->second = std::move(value);
    else
        m_values.emplace(at, column, std::move(value));
    return *this;
}

Companion& Companion::unset(const std::string& column)
{
    std::erase_if(m_values, [&](const auto& entry) { return entry.first == column; });
    return *this;
}

const SqlValue* Companion::find(const std::string& column) const
{
    for (const auto& [name, value] : m_values) {
        if (name == column)
            return &value;
    }
    return nullptr;
}

void Companion::validate(WriteKind kind) const
{
    // Both lists are in column order, so one pass pairs them.
    std::string reasons;
    auto present = m_values.begin();
    for (const ColumnDefinition& column : m_table->columns) {
        std::optional<std::string> reason;
        if (present != m_values.end() && present->first == column.name) {
            reason = checkValue(column, present->second);
            ++present;
        } else if (kind == WriteKind::Insert && m_table->isRequiredOnInsert(column)) {
            reason = "This value was required, but isn't present";
        }
        if (reason)
            reasons.append("\n").append(fieldName(column.name)).append(": ").append(*reason);
    }
    if (!reasons.empty())
        throw DatabaseException(database::codes::kInvalidData,
                                "Sorry, " + toString() +
                                    " cannot be used for that because: " + reasons);
}

std::string Companion::toString() const
{
    std::string text = companionName(m_table->name) + "(";
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0)
            text += ", ";
        const auto& [column, value] = m_values[i];
        text += fieldName(column) + ": " +
                (isSecret(m_table->name, column) && !isNull(value) ? "***" : textOf(value));
    }
    return text + ")";
}

} // namespace database
