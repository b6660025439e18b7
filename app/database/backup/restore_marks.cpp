/*
 * Records, looks up and clears restore marks in a table that may not exist. Writing creates it on
 * demand, while the lookup and the single delete first ask sqlite_master, since SQLite reports an
 * error for a statement naming a missing table.
 */
#include "app/database/backup/restore_marks.h"

namespace database {
namespace {

bool hasMarkTable(Connection& connection)
{
    return connection.count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                            {std::string("restore_marks")}) > 0;
}

} // namespace

void writeRestoreMark(Connection& connection, const std::string& mark)
{
    connection.execute("CREATE TABLE IF NOT EXISTS \"restore_marks\" (\"mark\" TEXT PRIMARY KEY "
                       "NOT NULL)");
    // Writing the same mark twice leaves one row instead of failing on the primary key.
    connection.execute("INSERT OR REPLACE INTO \"restore_marks\" (\"mark\") VALUES (?)", {mark});
}

bool hasRestoreMark(Connection& connection, const std::string& mark)
{
    return hasMarkTable(connection) &&
           connection.count("SELECT count(*) FROM \"restore_marks\" WHERE \"mark\" = ?", {mark}) >
               0;
}

void removeRestoreMark(Connection& connection, const std::string& mark)
{
    if (hasMarkTable(connection))
        connection.execute("DELETE FROM \"restore_marks\" WHERE \"mark\" = ?", {mark});
}

void dropRestoreMarks(Connection& connection)
{
    connection.execute("DROP TABLE IF EXISTS \"restore_marks\"");
}

} // namespace database
