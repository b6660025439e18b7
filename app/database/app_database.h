#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"

#include <memory>
#include <string>

namespace database {

// Opens the application database file, creating it when absent, and brings it to the current
// schema: a new file gets every table and index, an older one runs the upgrade steps. Creation
// and upgrade each run in one transaction that ends by stamping the version, so a crash at any
// point leaves a file that opens (and upgrades again from where it was). A file of a newer
// version is refused unchanged with DatabaseException("newer_version"). Foreign keys are on
// afterwards.
[[nodiscard]] std::unique_ptr<Connection> openAppDatabase(const std::string& path);

// What openAppDatabase does once the file is open: refuse a newer version, create or upgrade
// in one transaction, switch foreign keys on. For a file opened some other way (a staged
// backup copy, after distrustSchema() and dropTriggersAndViews()).
void bringToCurrentSchema(Connection& connection);

// Drops every trigger and view: a file from elsewhere may carry them, and the upgrade's
// writes would set them off.
void dropTriggersAndViews(Connection& connection);

// An executor over openAppDatabase(path); the file opens on the first piece of work.
[[nodiscard]] std::unique_ptr<Executor> makeAppDatabase(const std::string& path);

} // namespace database
