#include "app/database/damaged_database.h"

#include "app/common/unique_suffix.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace database {
namespace {

// SQLite's own verdict, stopped at the first problem: a walk of every page, without the index
// cross-checks of a full integrity check, so a large file costs one read of it.
std::optional<std::string> damageOf(const std::string& path)
{
    try {
        auto connection = Connection::open(path, Connection::Mode::ReadWrite);
        const SqlRows verdict = connection->query("PRAGMA quick_check(1)");
        const std::string first =
            verdict.empty() ? std::string() : verdict.at(0).text("quick_check");
        if (first == "ok")
            return std::nullopt;
        return first.empty() ? std::string("no verdict") : first;
    } catch (const DatabaseException& error) {
        if (error.code() != codes::kDatabaseDamaged.code)
            throw;
        return std::string(error.what());
    }
}

} // namespace

void setAsideIfDamaged(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    const std::optional<std::string> damage = damageOf(path);
    if (!damage)
        return;
    // The journal goes with the file: left behind, it would be rolled into the new database.
    const std::string keptAs = path + ".damaged-" + common::uniqueSuffix();
    std::filesystem::rename(path, keptAs, error);
    if (error)
        throw DatabaseException(codes::kDatabaseDamaged,
                                "The database " + path + " is damaged (" + *damage +
                                    ") and could not be set aside: " + error.message(),
                                records::Json{{"file", path}});
    std::error_code journalError;
    if (std::filesystem::exists(path + "-journal", journalError))
        std::filesystem::rename(path + "-journal", keptAs + "-journal", journalError);
    throw DatabaseException(codes::kDatabaseDamaged,
                            "The database " + path + " is damaged (" + *damage +
                                "); it was kept as " + keptAs,
                            records::Json{{"file", keptAs}, {"keptAside", true}});
}

} // namespace database
