#pragma once

#include <optional>
#include <string>

namespace database {

enum class SqlType { Integer, Text };
enum class Nullable { No, Yes };

// One column of a table as the schema declares it.
struct ColumnDefinition {
    std::string name;
    SqlType type = SqlType::Text;
    Nullable nullable = Nullable::No;
    // The default as an SQL literal ("0", "'{}'"), or none.
    std::optional<std::string> defaultValue;
    // Text written after the default, exactly ("REFERENCES profiles (id) ON DELETE CASCADE").
    std::optional<std::string> constraint;

    [[nodiscard]] bool isNullable() const { return nullable == Nullable::Yes; }
    // "name" TYPE NOT NULL|NULL [DEFAULT literal] [constraint]
    [[nodiscard]] std::string definition() const;

    friend bool operator==(const ColumnDefinition&, const ColumnDefinition&) = default;
};

// A name in double quotes with inner quotes doubled, for identifiers that are not values.
[[nodiscard]] std::string quoteIdentifier(const std::string& name);
// A text as an SQL literal in single quotes with inner quotes doubled.
[[nodiscard]] std::string textLiteral(const std::string& text);

} // namespace database
