#pragma once

#include "app/database/schema/table_definition.h"
#include "app/database/sql/executor.h"
#include "app/xboard/storage/profile_mutation_queue.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace settings {
class AppPath;
} // namespace settings

namespace database {
class Connection;
}

namespace xbpanel {

// The panel's own small database, apart from the application's: which local profile belongs to
// which panel user of which edition. Triggers keep the pairing one to one and a row's owner
// fixed, so an account can never take over another account's profile, whatever the caller
// does. The file opens on the first query; opening errors surface there. It also owns the
// queue that serialises each user's profile changes.
class XboardDatabase final {
public:
    static constexpr std::int64_t kSchemaVersion = 2;

    explicit XboardDatabase(QString path);
    ~XboardDatabase();
    XboardDatabase(const XboardDatabase&) = delete;
    XboardDatabase& operator=(const XboardDatabase&) = delete;

    // "xboard_index.sqlite" in the data folder of paths.
    [[nodiscard]] static QString pathIn(settings::AppPath& paths);
    // The tables the database declares.
    [[nodiscard]] static std::vector<const database::TableDefinition*> schemaEntities();

    // The ids the user owns, ascending.
    QCoro::Task<std::vector<std::int64_t>> idsForOwner(std::string flavorId,
                                                       std::string userIdHash);
    // Records the profile as the user's before it is written. Reserving what the user already
    // holds changes nothing; an id of another owner, or a second id for this one, fails with
    // DatabaseException carrying "Profile ownership conflict".
    QCoro::Task<void> reserve(std::int64_t profileId, std::string flavorId, std::string userIdHash);
    QCoro::Task<void> remove(std::int64_t profileId);
    QCoro::Task<void> close();

    [[nodiscard]] ProfileMutationQueue& mutationQueue() { return m_queue; }

private:
    std::unique_ptr<database::Executor> m_executor;
    ProfileMutationQueue m_queue;
};

// Creates the index table and its guards on a new file, adds the guards to a file of schema
// version 1, and refuses a newer file with DatabaseException("newer_version"); each in one
// transaction that stamps the version.
void bringIndexToCurrentSchema(database::Connection& connection);

} // namespace xbpanel
