/*
 * Reads the shape of tables from SQLite itself and offers the changes that upgrade steps are built
 * from. The existence checks rest on columnNamesOf, and a table or column is added only when those
 * names show that it is missing. rebuildTable goes further: within one transaction it copies the
 * rows into a second table of the wanted shape and puts that in place of the old one.
 */
#include "app/database/migrations/schema_changes.h"

#include "app/database/sql/connection.h"

#include <vector>

namespace database {

std::set<std::string> columnNamesOf(Connection& connection, const std::string& table)
{
    std::set<std::string> names;
    for (const SqlRow& row : connection.query("SELECT name FROM pragma_table_info(?)", {table}))
        names.insert(row.text("name"));
    return names;
}

bool tableExists(Connection& connection, const std::string& table)
{
    return !columnNamesOf(connection, table).empty();
}

bool createTableIfMissing(Connection& connection, const TableDefinition& table)
{
    if (tableExists(connection, table.name))
        return false;
    connection.execute(table.createStatement());
    return true;
}

void addColumnIfMissing(Connection& connection, const TableDefinition& table,
                        const std::string& column)
{
    if (columnNamesOf(connection, table.name).contains(column))
        return;
    connection.execute("ALTER TABLE " + quoteIdentifier(table.name) + " ADD COLUMN " +
                       table.column(column).definition() + ";");
}

void renameColumn(Connection& connection, const std::string& table, const std::string& from,
                  const std::string& to)
{
    connection.execute("ALTER TABLE " + quoteIdentifier(table) + " RENAME COLUMN " +
                       quoteIdentifier(from) + " TO " + quoteIdentifier(to) + ";");
}

void rebuildTable(Connection& connection, const TableDefinition& table, const RebuildPlan& plan)
{
    const std::set<std::string> oldColumns = columnNamesOf(connection, table.name);
    const std::string temporary = table.name + "_rebuild";
    connection.transaction([&](Connection& c) {
        // Dropping the table takes its indexes and triggers along, so their statements are saved
        // first. Entries with null sql are the indexes SQLite makes itself for UNIQUE and PRIMARY
        // KEY; the new CREATE TABLE brings them back.
        std::vector<std::string> remembered;
        for (const SqlRow& row :
             c.query("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type IN ('index', "
                     "'trigger') AND sql IS NOT NULL",
                     {table.name}))
            remembered.push_back(row.text("sql"));

        // A leftover table of this name would make the creation fail.
        c.execute("DROP TABLE IF EXISTS " + quoteIdentifier(temporary));
        c.execute(table.createStatement(temporary));
        std::string columns;
        std::string values;
        for (const ColumnDefinition& column : table.columns) {
            std::string value;
            // An expression wins over a copy, even if the old table has the column. A skipped
            // column is left out of both lists, so names and values stay paired: for profiles,
            // "type" pairs with its CASE expression and "id" with itself.
            if (auto expression = plan.expressions.find(column.name);
                expression != plan.expressions.end())
                value = expression->second;
            else if (!plan.newColumns.contains(column.name) && oldColumns.contains(column.name))
                value = quoteIdentifier(column.name);
            else
                continue;
            columns += (columns.empty() ? "" : ", ") + quoteIdentifier(column.name);
            values += (values.empty() ? "" : ", ") + value;
        }
        c.execute("INSERT INTO " + quoteIdentifier(temporary) + " (" + columns + ") SELECT " +
                  values + " FROM " + quoteIdentifier(table.name));
        // The old table has to go before the rename, because its name must be free.
        c.execute("DROP TABLE " + quoteIdentifier(table.name));
        c.execute("ALTER TABLE " + quoteIdentifier(temporary) + " RENAME TO " +
                  quoteIdentifier(table.name));
        // The saved statements name the final table, so they run after the rename. An index on a
        // column that the new shape lacks must be dropped before rebuildTable is called.
        for (const std::string& statement : remembered)
            c.executeScript(statement);
    });
}

} // namespace database
