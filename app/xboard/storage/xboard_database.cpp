/*
 * Stores in SQLite which local profile belongs to which user, and keeps that pairing strict with
 * triggers. Building the object only hands the executor an opener; the opener connects and
 * upgrades the schema before any query gets the connection. Each query method wraps its SQL in a
 * closure, passes it to the executor and awaits the result. The guards are part of the schema, so
 * they also hold for statements written elsewhere against the same file.
 */
#include "app/xboard/storage/xboard_database.h"

#include "app/database/sql/connection.h"
#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"
#include "app/settings/app_path.h"
#include "app/xboard/storage/xboard_profile_index_row.h"

#include <QDir>

namespace xbpanel {
namespace {

// The texts below are the guards exactly as every copy of this database has them, so that a
// file upgraded here and one created here hold the same schema.
constexpr char kOwnerInsertGuard[] =
    "CREATE TRIGGER xboard_index_owner_insert\n"
    "      BEFORE INSERT ON xboard_profile_index_v1\n"
    "      WHEN EXISTS (SELECT 1 FROM xboard_profile_index_v1 WHERE\n"
    "        (profile_id = NEW.profile_id AND\n"
    "          (flavor_id != NEW.flavor_id OR user_id_hash != NEW.user_id_hash)) OR\n"
    "        (profile_id != NEW.profile_id AND flavor_id = NEW.flavor_id\n"
    "          AND user_id_hash = NEW.user_id_hash))\n"
    "      BEGIN SELECT RAISE(ABORT, 'Profile ownership conflict'); END";

// Rejects an update only when a column really changes. An update that writes the same three values
// passes, which is what lets reserve be repeated for a pair that is already stored.
constexpr char kOwnerUpdateGuard[] =
    "CREATE TRIGGER xboard_index_owner_update\n"
    "      BEFORE UPDATE ON xboard_profile_index_v1\n"
    "      WHEN NEW.profile_id != OLD.profile_id OR NEW.flavor_id != OLD.flavor_id\n"
    "        OR NEW.user_id_hash != OLD.user_id_hash\n"
    "      BEGIN SELECT RAISE(ABORT, 'Profile ownership is immutable'); END";

// Runs as the executor's opener. The schema step comes before the connection is returned, so a
// file that is too new or cannot be upgraded fails here and no query runs on it.
std::unique_ptr<database::Connection> openIndexDatabase(const std::string& path)
{
    auto connection = database::Connection::open(path);
    bringIndexToCurrentSchema(*connection);
    return connection;
}

// Drops and recreates the two ownership triggers.
void createOwnershipGuards(database::Connection& connection)
{
    // SQLite refuses to create a trigger whose name exists, so both names are cleared first. This
    // makes the function usable on a file with or without guards.
    connection.execute("DROP TRIGGER IF EXISTS xboard_index_owner_insert");
    connection.execute("DROP TRIGGER IF EXISTS xboard_index_owner_update");
    connection.execute(kOwnerInsertGuard);
    connection.execute(kOwnerUpdateGuard);
}

} // namespace

void bringIndexToCurrentSchema(database::Connection& connection)
{
    // SQLite reports 0 for a file that was never stamped. Version 0 gets the table, the guards and
    // stamp 2; version 1 gets the guards and stamp 2; version 2 returns at once; version 3 throws
    // before anything is changed.
    const std::int64_t version = connection.userVersion();
    if (version == XboardDatabase::kSchemaVersion)
        return;
    if (version > XboardDatabase::kSchemaVersion)
        throw database::DatabaseException(database::codes::kNewerVersion,
                                          "The profile index has schema version " +
                                              std::to_string(version) + ", newer than " +
                                              std::to_string(XboardDatabase::kSchemaVersion));
    // The stamp is set in the same transaction as the schema change, so a file cannot carry
    // version 2 without its guards.
    connection.transaction([version](database::Connection& open) {
        if (version == 0)
            open.execute(xboardProfileIndexV1Table().createStatement());
        createOwnershipGuards(open);
        open.setUserVersion(XboardDatabase::kSchemaVersion);
    });
}

// The path is copied into the opener as a std::string, because the opener runs later, when the
// constructor's argument is gone.
XboardDatabase::XboardDatabase(QString path)
    : m_executor(std::make_unique<database::Executor>(
          [path = path.toStdString()] { return openIndexDatabase(path); }))
{}

XboardDatabase::~XboardDatabase() = default;

QString XboardDatabase::pathIn(settings::AppPath& paths)
{
    return QDir(paths.dataDirPath()).filePath("xboard_index.sqlite");
}

std::vector<const database::TableDefinition*> XboardDatabase::schemaEntities()
{
    return {&xboardProfileIndexV1Table()};
}

// Each piece of work is named before it is awaited: a capturing lambda in the awaited
// expression itself is destroyed twice by some compilers.
QCoro::Task<std::vector<std::int64_t>> XboardDatabase::idsForOwner(std::string flavorId,
                                                                   std::string userIdHash)
{
    auto read = [flavorId = std::move(flavorId),
                 userIdHash = std::move(userIdHash)](database::Connection& connection) {
        std::vector<std::int64_t> ids;
        // The ascending order makes the choice of profile repeatable: with ids 3 and 7, a caller
        // that takes the front gets 3 each time.
        for (const database::SqlRow& row :
             connection.query("SELECT profile_id FROM xboard_profile_index_v1"
                              " WHERE flavor_id = ? AND user_id_hash = ? ORDER BY profile_id ASC",
                              {flavorId, userIdHash}))
            ids.push_back(row.integer("profile_id"));
        return ids;
    };
    co_return co_await m_executor->run(std::move(read));
}

QCoro::Task<void> XboardDatabase::reserve(std::int64_t profileId, std::string flavorId,
                                          std::string userIdHash)
{
    auto write = [profileId, flavorId = std::move(flavorId),
                  userIdHash = std::move(userIdHash)](database::Connection& connection) {
        // SQLite fires the insert trigger even when the statement ends as an update. With (7, f,
        // a) stored, reserving (7, f, a) passes both guards and leaves the row equal, while (7, f,
        // b) and (9, f, a) abort in the insert guard.
        connection.execute("INSERT INTO xboard_profile_index_v1"
                           " (profile_id, flavor_id, user_id_hash) VALUES (?, ?, ?)"
                           " ON CONFLICT (profile_id) DO UPDATE SET"
                           " flavor_id = excluded.flavor_id,"
                           " user_id_hash = excluded.user_id_hash",
                           {profileId, flavorId, userIdHash});
    };
    co_await m_executor->run(std::move(write));
}

QCoro::Task<void> XboardDatabase::remove(std::int64_t profileId)
{
    auto write = [profileId](database::Connection& connection) {
        // An id without a row deletes nothing and is no error, so a removal can be repeated.
        connection.execute("DELETE FROM xboard_profile_index_v1 WHERE profile_id = ?", {profileId});
    };
    co_await m_executor->run(std::move(write));
}

QCoro::Task<void> XboardDatabase::close()
{
    co_await m_executor->close();
}

} // namespace xbpanel
