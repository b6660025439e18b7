#pragma once

#include "app/database/sql/connection.h"

#include <string>

// The marks a restore's commit leaves in the database, so that a start after a kill can tell
// whether that restore's rows were committed. They live in a table of their own, made by the
// first mark and dropped once the start has resolved every interrupted restore.
namespace database {

// Inside the restore's transaction: its rows and its mark commit together or not at all.
void writeRestoreMark(Connection& connection, const std::string& mark);
[[nodiscard]] bool hasRestoreMark(Connection& connection, const std::string& mark);
// Once the restore's journal is gone.
void removeRestoreMark(Connection& connection, const std::string& mark);
void dropRestoreMarks(Connection& connection);

} // namespace database
