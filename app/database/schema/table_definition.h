#pragma once

#include "app/database/schema/column_definition.h"

#include <string>
#include <vector>

namespace database {

// One table as the schema declares it: its columns in order and its key columns.
struct TableDefinition {
    std::string name;
    std::vector<ColumnDefinition> columns;
    std::vector<std::string> keys;

    // CREATE TABLE IF NOT EXISTS "name" (columns, PRIMARY KEY (keys));
    [[nodiscard]] std::string createStatement() const;
    // The same table under another name (a rebuild's temporary table).
    [[nodiscard]] std::string createStatement(const std::string& tableName) const;
    // The column named name; the name must be one of the table's.
    [[nodiscard]] const ColumnDefinition& column(const std::string& name) const;
    [[nodiscard]] bool hasColumn(const std::string& name) const;
    // The key is one INTEGER column, so it is the row id.
    [[nodiscard]] bool hasRowidKey() const;
    // NOT NULL, without a default, and not the row id key.
    [[nodiscard]] bool isRequiredOnInsert(const ColumnDefinition& column) const;
    // The column names, each quoted, joined by ", ".
    [[nodiscard]] std::string columnList() const;
};

// One index statement, run as it stands.
struct IndexDefinition {
    std::string name;
    std::string statement;
};

} // namespace database
