#include "app/database/app_database.h"

#include "app/common/owner_only_files.h"
#include "app/database/migrations/upgrade_steps.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"
#include "app/database/stores/rule_keyword_column.h"

namespace database {

void bringToCurrentSchema(Connection& connection)
{
    const std::int64_t version = connection.userVersion();
    if (version > kSchemaVersion)
        throw DatabaseException(database::codes::kNewerVersion,
                                "Database version " + std::to_string(version) + " is newer than " +
                                    std::to_string(kSchemaVersion) + ".");
    if (version != kSchemaVersion) {
        connection.transaction([version](Connection& c) {
            if (version == 0)
                createSchema(c);
            else
                upgradeSchema(c, version);
            c.setUserVersion(kSchemaVersion);
        });
    }
    // Files upgraded by the steps, or written by builds that predate the column, lack it; it is
    // harmless to readers that do not know it, so it needs no schema version of its own.
    addRuleKeywordColumn(connection);
    // Off while creating and upgrading (a rebuild drops tables others refer to); SQLite
    // ignores the switch inside a transaction, so it comes after.
    connection.execute("PRAGMA foreign_keys = ON");
}

void dropTriggersAndViews(Connection& connection)
{
    for (const SqlRow& row : connection.query(
             "SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')")) {
        connection.execute("DROP " + std::string(row.text("type") == "view" ? "VIEW" : "TRIGGER") +
                           " IF EXISTS " + quoteIdentifier(row.text("name")));
    }
}

std::unique_ptr<Connection> openAppDatabase(const std::string& path)
{
    auto connection = Connection::open(path);
    // Before anything is written to it: SQLite creates the file open to everyone the umask
    // lets, and its journals take the file's mode.
    common::restrictFileToOwner(QString::fromStdString(path));
    bringToCurrentSchema(*connection);
    return connection;
}

std::unique_ptr<Executor> makeAppDatabase(const std::string& path)
{
    return std::make_unique<Executor>([path] { return openAppDatabase(path); });
}

} // namespace database
