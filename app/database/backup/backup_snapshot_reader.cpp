/*
 * Turns a backup archive into plain records by unpacking it into the staging folder and reading
 * what lies there. The version in the config picks the path: 0 hands everything to the legacy
 * converter, while any other goes on to the database copy, which is version-checked, opened,
 * upgraded and then read list by list. The settings document travels along and ends up in
 * configMap beside the lists.
 */
#include "app/database/backup/backup_snapshot_reader.h"

#include "app/common/network/backup_archive.h"
#include "app/common/network/backup_exception.h"
#include "app/common/snowflake.h"
#include "app/database/app_database.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/schema/app_schema.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/settings/legacy_settings_conversion.h"

#include <filesystem>
#include <fstream>

namespace database {

namespace {

using network::BackupException;
using network::BackupFailure;

std::string readText(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as stored, without newline translation on Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw records::CodedFailure(records::codes::kFileUnreadable,
                                    "Cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The staged copy, distrusted and brought to the current schema: a file from elsewhere may
// carry triggers and views that the upgrade's writes would set off.
std::unique_ptr<Connection> openStagedCopy(const std::string& path)
{
    // ReadWrite, because dropping triggers and upgrading the schema both write to this copy.
    auto connection = Connection::open(path, Connection::Mode::ReadWrite);
    connection->distrustSchema();
    dropTriggersAndViews(*connection);
    bringToCurrentSchema(*connection);
    return connection;
}

models::MigrationData readLists(Connection& c, records::Json config)
{
    models::MigrationData data;
    data.configMap = std::move(config);
    data.profiles = ProfilesDao::all().read(c);
    data.scripts = ScriptsDao::all().read(c);
    data.rules = RulesDao::allRules().read(c);
    data.disabledRules = selectRows<models::DisabledRule>().read(c);
    // Groups are stored as rows and mapped to their model by fromRow. SQLite sorts nulls first
    // when ascending, so NULLS LAST is needed to put unordered groups at the end: orders 2, null,
    // 1 are read as 1, 2, null.
    data.proxyGroups = selectMapped<models::ProxyGroupRow, models::ProxyGroup>(
                           [](const models::ProxyGroupRow& row) { return models::fromRow(row); },
                           {}, "\"order\" ASC NULLS LAST")
                           .read(c);
    data.queltProviders = QueltProvidersDao::ruleProviders().read(c);
    data.customProxies = CustomProxiesDao::all().read(c);
    data.proxyDialers = selectRows<models::ProxyDialer>().read(c);
    data.mitmModules = MitmModulesDao::all().read(c);
    return data;
}

} // namespace

models::MigrationData readBackupSnapshot(const BackupSnapshotSource& source,
                                         const BackupSnapshotSteps& steps)
{
    steps.extract(source.archivePath, source.stagingDirPath);
    const std::filesystem::path folder(source.stagingDirPath);
    const std::filesystem::path configPath = folder / "config.json";
    // A folder of that name is refused just like a missing file.
    if (!std::filesystem::is_regular_file(configPath))
        throw BackupException(BackupFailure::Invalid, "The backup holds no config.json");
    records::Json config = network::decodeBackupConfig(readText(configPath));
    // Decided before the database is looked for, so a version 0 backup never reaches the checks
    // below.
    if (network::backupConfigVersion(config) == 0)
        return steps.convertLegacy(config, source.stagingDirPath);

    const std::filesystem::path databasePath = folder / "database.sqlite";
    // A backup without a database is accepted: its settings come back with every list empty, which
    // restoreAll treats as having no rows to write.
    if (!std::filesystem::exists(databasePath)) {
        models::MigrationData data;
        data.configMap = std::move(config);
        return data;
    }
    // Refused before opening, so that nothing touches a file this program cannot read.
    network::checkDatabaseVersion(databasePath.string(), kSchemaVersion);
    // The connection is local, so it closes on return, once readLists has copied every list into
    // records.
    const auto connection = openStagedCopy(databasePath.string());
    return readLists(*connection, std::move(config));
}

// The signature matches BackupSnapshotSteps::convertLegacy, so this function can serve as that
// step directly; readBackupSnapshot then passes it the staging folder.
models::MigrationData convertLegacyBackup(const records::Json& config, const std::string& folder)
{
    const QString path = QString::fromStdString(folder);
    return settings::convertLegacySettings({config, path, path},
                                           [] { return common::snowflake().id(); });
}

} // namespace database
