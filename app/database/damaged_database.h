#pragma once

#include <string>

namespace database {

// Looks the application database file over before anything else opens it. A file SQLite finds
// damaged is renamed to "<file>.damaged-<unique suffix>", never deleted, so that the next start
// begins with an empty database while the user keeps the old file to recover from; then it
// throws DatabaseException("database_damaged") whose details name the kept copy in "file" and
// "keptAside". A damaged file that cannot be renamed stays, and the failure names it where it is,
// without "keptAside". A missing file passes. Blocks on file I/O: run it off the main thread.
void setAsideIfDamaged(const std::string& path);

} // namespace database
