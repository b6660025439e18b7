#include "app/database/schema/column_definition.h"

namespace database {

namespace {

std::string quoted(const std::string& text, char quote)
{
    std::string result(1, quote);
    for (char c : text) {
        result += c;
        if (c == quote)
            result += quote;
    }
    result += quote;
    return result;
}

} // namespace

std::string quoteIdentifier(const std::string& name)
{
    return quoted(name, '"');
}

std::string textLiteral(const std::string& text)
{
    return quoted(text, '\'');
}

std::string ColumnDefinition::definition() const
{
    std::string text = quoteIdentifier(name);
    text += type == SqlType::Integer ? " INTEGER" : " TEXT";
    text += isNullable() ? " NULL" : " NOT NULL";
    if (defaultValue)
        text += " DEFAULT " + *defaultValue;
    if (constraint)
        text += " " + *constraint;
    return text;
}

} // namespace database
