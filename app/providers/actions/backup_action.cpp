/*
 * Packs the settings, a database copy and the stored data files into one archive, and applies such
 * an archive again. Both directions run inside inWorkFolder, which makes a folder for the call and
 * clears up after success and failure alike. A restore unpacks into a staging folder first; apply
 * then places the files under a journal, commits the rows, cleans up provider files and finally
 * turns to settings and modules. File work runs in the background and row access on the database
 * executor, while a lifetime token tells whether the action still exists after a wait.
 */
#include "app/providers/actions/backup_action.h"

#include "app/common/common_print.h"
#include "app/common/message_exception.h"
#include "app/common/network/backup_archive.h"
#include "app/common/network/backup_exception.h"
#include "app/common/network/safe_extraction.h"
#include "app/common/restore_journal.h"
#include "app/common/unique_suffix.h"
#include "app/database/backup/backup_snapshot_reader.h"
#include "app/database/backup/restore_all.h"
#include "app/database/backup/restore_marks.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/backup_entries.h"
#include "app/models/common/stored_item_paths.h"
#include "app/models/settings/config.h"
#include "app/providers/config_provider.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_holders.h"
#include "reactive/run_in_background.h"

#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "reactive/container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <set>
#include <utility>
#include <vector>

namespace providers {

namespace {

// The rows whose files a backup carries; profiles and scripts need only their ids for that.
models::MigrationData storedFileOwners(database::Connection& connection)
{
    models::MigrationData owners;
    for (const std::int64_t id : database::ProfilesDao::allIds().read(connection))
        owners.profiles.push_back(models::Profile::create(id));
    for (const std::int64_t id : database::ScriptsDao::ids().read(connection)) {
        models::Script script;
        script.id = id;
        owners.scripts.push_back(std::move(script));
    }
    owners.queltProviders = database::QueltProvidersDao::ruleProviders().read(connection);
    owners.mitmModules = database::MitmModulesDao::all().read(connection);
    return owners;
}

QString makeWorkDir(const QString& tempDir)
{
    // The unique suffix keeps the folders of separate calls apart.
    const QString path =
        QDir(tempDir).filePath(QString::fromStdString("backup" + common::uniqueSuffix()));
    if (!QDir().mkpath(path))
        throw records::CodedFailure(records::codes::kFileUnwritable,
                                    "Cannot create " + path.toStdString());
    return path;
}

// The folder of this call, and what older versions left in the data folder. A folder whose
// restore journal is still there holds the only copies of replaced data files: the next start
// puts them back.
void removeWorkFolders(const QString& workDir, const QString& dataDir)
{
    if (!QFileInfo::exists(QDir(workDir).filePath(common::kRestoreJournalName)))
        QDir(workDir).removeRecursively();
    const QDir home(dataDir);
    QFile::remove(home.filePath("backup.zip"));
    QDir(home.filePath("restore")).removeRecursively();
}

// Runs in the background from restoreIn, so it takes its source by value and uses nothing of the
// action.
models::MigrationData readBackupArchive(database::BackupSnapshotSource source)
{
    const auto extract = [](const std::string& archivePath, const std::string& folder) {
        network::extractArchiveSafely(archivePath, folder);
    };
    return database::readBackupSnapshot(source, {extract, database::convertLegacyBackup});
}

// The reader's refusals in the words the user sees.
common::MessageException refusalMessage(const network::BackupException& error,
                                        const l10n::AppLocalizations& messages)
{
    common::commonPrint().log(std::string("restore refused the archive: ") + error.what(),
                              models::LogLevel::Warning);
    // Any failure other than NewerVersion gets the general message; the precise reason goes only
    // to the log.
    return common::MessageException(error.failure() == network::BackupFailure::NewerVersion
                                        ? messages.backupFromNewerVersion()
                                        : messages.invalidBackupFile());
}

// What the background cleanup needs, held by value so that it refers to neither the coroutine nor
// the action: the rule providers from before the restore, the file names stored after it, and the
// providers the archive brought.
struct ProviderCleanup {
    QString dataDir;
    std::vector<models::QueltProvider> previous;
    std::set<std::string> storedNames;
    std::vector<models::QueltProvider> restored;
};

// Rule sets of providers the restore removed go; compiled forms of restored local rule sets
// go too, so that they are built again from the restored data.
void cleanUpProviderFiles(const ProviderCleanup& cleanup)
{
    const QDir home(cleanup.dataDir);
    const auto remove = [&home](const std::string& relative) {
        QFile::remove(home.filePath(QString::fromStdString(relative)));
    };
    for (const models::QueltProvider& provider : cleanup.previous) {
        // The names were read after the commit, so a provider that is still stored keeps its
        // files, whether a merge left it alone or the archive brought it again.
        if (cleanup.storedNames.contains(provider.fileName()))
            continue;
        remove(models::providerDataPath(provider));
        remove(models::compiledProviderPath(provider));
        remove(models::compiledSourceDigestPath(provider));
    }
    for (const models::QueltProvider& provider : cleanup.restored) {
        if (!provider.isRemote())
            remove(models::compiledProviderPath(provider));
    }
}

bool hasAccessLists(const models::AccessControlProps& props)
{
    return !props.acceptList.empty() || !props.rejectList.empty();
}

} // namespace

BackupAction::BackupAction(reactive::Container& container, BackupActionPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

QCoro::Task<bool> BackupAction::backup(BackupDelivery deliver)
{
    // The lambda is mutable so that deliver can be moved out of it, which allows one call only;
    // inWorkFolder makes exactly one. backupIn takes its arguments by value and so does not depend
    // on the lambda afterwards.
    return inWorkFolder([this, deliver = std::move(deliver)](QString workDir) mutable {
        return backupIn(std::move(workDir), std::move(deliver));
    });
}

QCoro::Task<bool> BackupAction::restore(RestoreOption option, BackupFetch fetch)
{
    return inWorkFolder([this, option, fetch = std::move(fetch)](QString workDir) mutable {
        return restoreIn(std::move(workDir), option, std::move(fetch));
    });
}

// The work folder and the leftovers in the data folder go whichever way the work ends.
QCoro::Task<bool> BackupAction::inWorkFolder(std::function<QCoro::Task<bool>(QString)> work)
{
    // Copied before the first wait, so that the cleanup reads no member and works even if the
    // action is gone by then. A folder that cannot be made throws here, before any work has begun.
    const QString dataDir = m_ports.dataDir;
    const QString workDir = makeWorkDir(m_ports.tempDir);
    std::exception_ptr failure;
    bool done = false;
    try {
        auto working = work(workDir);
        done = co_await std::move(working);
    } catch (...) {
        // The failure is kept rather than handled here, so that one cleanup serves both outcomes
        // before it is thrown on.
        failure = std::current_exception();
    }
    removeWorkFolders(workDir, dataDir);
    if (failure)
        std::rethrow_exception(failure);
    co_return done;
}

QCoro::Task<bool> BackupAction::backupIn(QString workDir, BackupDelivery deliver)
{
    const auto alive = m_lifetime.watch();
    const QString copyPath = QDir(workDir).filePath("database.sqlite");
    // The copy and the lists come from one piece of work on the database's own connection, so
    // that the files listed are those of the rows copied.
    auto reading = m_ports.database.run([path = copyPath.toStdString()](database::Connection& c) {
        // SQLite writes a consistent copy of the live database. It refuses a target file that
        // already has content, which the call's fresh folder rules out, and it cannot run inside a
        // transaction.
        c.execute("VACUUM INTO ?", {path});
        return storedFileOwners(c);
    });
    const models::MigrationData owners = co_await std::move(reading);
    // The token is asked after the wait and before m_ports is used again; the same holds for the
    // next check and the container.
    if (!alive.isAlive())
        co_return false;
    auto version = m_ports.dataVersion();
    const std::int64_t dataVersion = co_await std::move(version);
    if (!alive.isAlive())
        co_return false;

    network::BackupInputs inputs;
    inputs.archivePath = QDir(workDir).filePath("backup.zip").toStdString();
    // Read after the waits, so the archive gets the settings of this moment, which may be later
    // than the database copy.
    inputs.config = m_container.read(configProvider).toJson(m_ports.passwordForm);
    inputs.version = static_cast<int>(dataVersion);
    inputs.databaseSnapshotPath = copyPath.toStdString();
    inputs.entries = models::BackupEntries::collect(owners);
    inputs.homeDirPath = m_ports.dataDir.toStdString();
    // Copied because inputs is moved into the background work below, while deliver still needs the
    // path.
    const std::string archivePath = inputs.archivePath;
    auto writing = reactive::runInBackground(
        [](network::BackupInputs input) { network::writeBackupArchive(input); }, std::move(inputs));
    co_await std::move(writing);
    auto delivering = deliver(archivePath);
    // The archive lies in the work folder, which inWorkFolder deletes once this ends, so deliver
    // must be done with the file when its task completes.
    co_return co_await std::move(delivering);
}

QCoro::Task<bool> BackupAction::restoreIn(QString workDir, RestoreOption option, BackupFetch fetch)
{
    const auto alive = m_lifetime.watch();
    const QDir work(workDir);
    // The path is only a suggestion: fetch may answer with another one, and that is the one read
    // below.
    auto fetching = fetch(work.filePath("download.zip").toStdString());
    const std::optional<std::string> archive = co_await std::move(fetching);
    if (!archive || !alive.isAlive())
        co_return false;
    const QString stagingDir = work.filePath("staging");
    auto reading = reactive::runInBackground(readBackupArchive, database::BackupSnapshotSource{
                                                                    *archive,
                                                                    stagingDir.toStdString(),
                                                                });
    models::MigrationData data;
    // An exception from the background work arrives at the co_await. Only BackupException is
    // reworded; other failures pass through unchanged.
    try {
        data = co_await std::move(reading);
    } catch (const network::BackupException& error) {
        throw refusalMessage(error, m_ports.words);
    }
    // The last check before data files and rows are touched. Once apply has started changing them,
    // it does not stop halfway for a vanished action.
    if (!alive.isAlive())
        co_return false;
    auto applying =
        apply(std::move(data), common::RestorePlaces{workDir, stagingDir, m_ports.dataDir}, option);
    co_await std::move(applying);
    co_return true;
}

QCoro::Task<void> BackupAction::apply(models::MigrationData data, common::RestorePlaces places,
                                      RestoreOption option)
{
    const auto alive = m_lifetime.watch();
    // Taken before data is moved away. It stays empty for OnlyProfiles and for an archive without
    // settings, and then applySettings is not called.
    const std::optional<records::Json> document =
        option == RestoreOption::All ? data.configMap : std::nullopt;
    // The strategy comes from the settings in force now, not from those in the archive, and every
    // value but Override merges.
    const auto mode =
        m_container.read(appSettingProvider).restoreStrategy == models::RestoreStrategy::Override
            ? database::RestoreMode::Override
            : database::RestoreMode::Merge;
    // The executor and the folders are held in locals, so the steps up to the next token check use
    // no member and can finish even if the action goes away.
    database::Executor& database = m_ports.database;
    auto readingProviders = database.run([](database::Connection& c) {
        return database::QueltProvidersDao::ruleProviders().read(c);
    });
    // Read before the rows change, since a provider that the restore removes could not be found
    // afterwards.
    std::vector<models::QueltProvider> previousProviders = co_await std::move(readingProviders);

    const QString dataDir = places.dataDir;
    const QString stagingDir = places.stagingDir;
    auto opening = reactive::runInBackground(
        [places](std::vector<std::string> entries) {
            return common::RestoreJournal::open(places, entries);
        },
        models::BackupEntries::collect(data));
    // The journal has to be open, with the entries of the archive listed, before the first file is
    // placed; otherwise there would be nothing to put back from.
    const common::RestoreJournal journal = co_await std::move(opening);

    // The commit of the rows is the decision: before it, any failure puts the files back, and a
    // kill leaves that to the next start; after it, the restore stands.
    std::vector<models::QueltProvider> restoredProviders = data.queltProviders;
    // Kept in a variable because putting the files back needs co_await, which C++ does not allow
    // inside a catch handler.
    std::exception_ptr failure;
    try {
        auto placing = reactive::runInBackground(
            [stagingDir](common::RestoreJournal placed) { placed.place(stagingDir); }, journal);
        co_await std::move(placing);
        // Files are in place before the rows are written, so a failed placement never reaches the
        // database. The journal's mark goes along with the rows. data is moved away here, which is
        // why the settings and provider list were copied earlier.
        auto writing = database::restoreAll(database, std::move(data), mode, journal.mark());
        co_await std::move(writing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto puttingBack = reactive::runInBackground(
            [](common::RestoreJournal undone) {
                // The order matters: while the journal exists, removeWorkFolders spares the folder
                // holding the replaced files. If putBack throws, close is not reached.
                undone.putBack();
                undone.close();
            },
            journal);
        co_await std::move(puttingBack);
        std::rethrow_exception(failure);
    }
    // The journal is closed before its mark is removed. The other way round, a kill in between
    // would leave an open journal with no mark to show that the rows were committed.
    auto closing =
        reactive::runInBackground([](common::RestoreJournal done) { done.close(); }, journal);
    co_await std::move(closing);
    auto unmarking = database.run(
        [mark = journal.mark()](database::Connection& c) { database::removeRestoreMark(c, mark); });
    co_await std::move(unmarking);

    // Work on the database runs in order: a watched list re-reads on the restore's change
    // before this read ends, so the module sweep below judges files by the restored modules.
    auto readingNames = database.run([](database::Connection& c) {
        return database::QueltProvidersDao::ruleProviderFileNames().read(c);
    });
    std::set<std::string> storedNames = co_await std::move(readingNames);
    auto cleaning = reactive::runInBackground(cleanUpProviderFiles,
                                              ProviderCleanup{dataDir, std::move(previousProviders),
                                                              std::move(storedNames),
                                                              std::move(restoredProviders)});
    co_await std::move(cleaning);
    // Rows and files are complete here; only the settings and module steps still need the action.
    if (!alive.isAlive())
        co_return;

    if (document)
        applySettings(*document);
    m_ports.sweepModules();
    auto refreshing = m_ports.refreshModules();
    co_await std::move(refreshing);
}

void BackupAction::applySettings(const records::Json& document)
{
    // Settings from the archive replace the current ones, except for the two parts below, which
    // stay as they are when the archive has nothing for them.
    models::Config config = models::Config::fromJsonOrDefault(document, m_ports.passwordForm);
    const models::Config current = m_container.read(configProvider);
    // The access control settings are kept or replaced as a whole. If both archived lists are
    // empty, the current settings stay with all their fields; one entry in either list is enough
    // for the archived ones to win.
    if (!hasAccessLists(config.vpnProps.accessControlProps))
        config.vpnProps.accessControlProps = current.vpnProps.accessControlProps;
    if (!config.davProps)
        config.davProps = current.davProps;
    applyConfig(m_container, config);
}

} // namespace providers
