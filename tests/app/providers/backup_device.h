/*
 * Builds a working device for backup tests from a real database file, real folders and a container
 * of its own, so that two devices in one test share nothing. A test puts rows in with seed() and
 * files with writeData(), runs a backup or restore through action(), and reads the outcome back.
 * The action is made at the first call from ports that point at the device's own members. Those
 * ports hold the device's address, so it must stay where it is once action() has been called.
 */
#pragma once

#include "app/database/app_database.h"
#include "app/database/backup/restore_all.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/stored_item_paths.h"
#include "app/providers/actions/backup_action.h"
#include "app/providers/config_provider.h"
#include "app/providers/settings_holders.h"
#include "app/settings/stored_password.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/test_files.h"

#include "reactive/container.h"

#include <QDir>

#include <memory>
#include <set>
#include <string>

namespace providers_test {

// One installation for backups: a data folder, a temporary folder, its own database and
// settings, and a backup action over them that counts the module steps it runs.
class BackupDevice {
public:
    explicit BackupDevice(const QString& root) : BackupDevice(root + "/data", root + "/tmp") {}
    BackupDevice(QString dataFolder, QString tempFolder)
        : dataDir(std::move(dataFolder)), tempDir(std::move(tempFolder))
    {
        // The folders come first, since SQLite creates a missing database file but not a missing
        // folder.
        QDir().mkpath(dataDir);
        QDir().mkpath(tempDir);
        database = database::makeAppDatabase(data("database.sqlite").toStdString());
    }

    providers::BackupAction& action()
    {
        // Later calls return the same action, so what it keeps lasts over several backups and
        // restores.
        if (!m_action)
            m_action = std::make_unique<providers::BackupAction>(container, ports());
        return *m_action;
    }

    // Writes rows and no files; a profile that needs its file gets it through writeData().
    void seed(const models::MigrationData& data)
    {
        test_support::resultOf(
            database::restoreAll(*database, data, database::RestoreMode::Override));
    }
    void writeData(const std::string& relative, const QByteArray& content) const
    {
        test_support::writeFile(data(relative), content);
    }
    // Resolves a path against the data folder without creating anything.
    [[nodiscard]] QString data(const std::string& relative) const
    {
        return QDir(dataDir).filePath(QString::fromStdString(relative));
    }
    [[nodiscard]] QByteArray readData(const std::string& relative) const
    {
        return test_support::readFile(data(relative));
    }
    [[nodiscard]] bool hasData(const std::string& relative) const
    {
        return QFileInfo::exists(data(relative));
    }

    [[nodiscard]] std::set<std::int64_t> profileIds()
    {
        auto ids = test_support::resultOf(database->run(
            [](database::Connection& c) { return database::ProfilesDao::allIds().read(c); }));
        // A set lets tests compare ids without depending on the order of the rows.
        return {ids.begin(), ids.end()};
    }
    [[nodiscard]] std::vector<models::Profile> profiles()
    {
        return test_support::resultOf(database->run(
            [](database::Connection& c) { return database::ProfilesDao::all().read(c); }));
    }
    void setStrategy(models::RestoreStrategy strategy)
    {
        // Changes one field of a copy and stores the whole, so the other app settings keep their
        // values.
        auto props = container.read(providers::appSettingProvider);
        props.restoreStrategy = strategy;
        container.notifier(providers::appSettingProvider)->setState(props);
    }
    [[nodiscard]] models::Config settings() { return container.read(providers::configProvider); }
    [[nodiscard]] bool tempDirIsEmpty() const
    {
        // Folders and hidden entries count as well, so an abandoned work folder makes this false.
        return QDir(tempDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QString dataDir;
    QString tempDir;
    l10n::AppLocalizations words{test_support::messageRegistry()};
    // Filled in the constructor's body rather than here, because the data folder must exist first.
    std::unique_ptr<database::Executor> database;
    reactive::Container container;
    int sweeps = 0;
    int refreshes = 0;
    // What the module sweep does besides being counted; set before the first action().
    std::function<void()> sweep = [] {};

private:
    providers::BackupActionPorts ports()
    {
        return {
            .database = *database,
            .words = words,
            .dataVersion = []() -> QCoro::Task<std::int64_t> { co_return 1; },
            .passwordForm = settings::storedPasswordForm(),
            .dataDir = dataDir,
            .tempDir = tempDir,
            .sweepModules =
                [this] {
                    // Counted before the hook runs, so a sweep that throws is still counted.
                    ++sweeps;
                    sweep();
                },
            .refreshModules = [this]() -> QCoro::Task<void> {
                // Completes at once and refreshes nothing; the count is what tests can look at.
                ++refreshes;
                co_return;
            },
        };
    }

    // Declared last, so it is destroyed first, while the database, words and container it was
    // built on still exist.
    std::unique_ptr<providers::BackupAction> m_action;
};

} // namespace providers_test
