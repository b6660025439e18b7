#pragma once

#include "app/database/schema/table_definition.h"

#include <map>
#include <set>
#include <string>

namespace database {

class Connection;

// Schema changes the upgrade steps are made of. Each is safe on a file that already has the
// change, since whether a table or column exists is read from the file itself.

// The column names of table; empty when the table does not exist.
[[nodiscard]] std::set<std::string> columnNamesOf(Connection& connection, const std::string& table);
[[nodiscard]] bool tableExists(Connection& connection, const std::string& table);
// Creates the table with its current definition when it does not exist; answers whether it did.
bool createTableIfMissing(Connection& connection, const TableDefinition& table);
// Adds the column with its current definition when the table lacks it. The column must be
// nullable or have a default, as ALTER TABLE requires.
void addColumnIfMissing(Connection& connection, const TableDefinition& table,
                        const std::string& column);
void renameColumn(Connection& connection, const std::string& table, const std::string& from,
                  const std::string& to);

// How a rebuild fills the current columns: from an SQL expression over the old row when one is
// given; left to their default when listed as new (or when the old table lacks them, so that a
// file that is older than it claims still upgrades); else copied from the same-named column.
struct RebuildPlan {
    std::map<std::string, std::string> expressions;
    std::set<std::string> newColumns;
};

// Brings a table to its current definition by SQLite's procedure for changes ALTER TABLE cannot
// make: a new table, one INSERT … SELECT, drop, rename, and the old indexes and triggers made
// again. Runs in a savepoint of the caller's transaction; foreign keys must be off (they are
// during an upgrade).
void rebuildTable(Connection& connection, const TableDefinition& table,
                  const RebuildPlan& plan = {});

} // namespace database
