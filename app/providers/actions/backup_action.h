#pragma once

#include "app/common/restore_journal.h"
#include "app/models/common/migration_data.h"
#include "app/models/settings/password_form.h"

#include "reactive/lifetime_token.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace database {
class Executor;
}

namespace l10n {
class AppLocalizations;
}

namespace providers {

// What a restore brings back: everything, or the database rows and data files without the
// settings.
enum class RestoreOption { All, OnlyProfiles };

// Takes the path of the finished archive and answers whether it reached its destination.
using BackupDelivery = std::function<QCoro::Task<bool>(std::string archivePath)>;
// Takes a suggested path for the archive and answers the path of the archive to read, or none
// when the user gave up.
using BackupFetch =
    std::function<QCoro::Task<std::optional<std::string>>(std::string suggestedPath)>;

struct BackupActionPorts {
    database::Executor& database;
    // What an archive that cannot be restored is refused in.
    const l10n::AppLocalizations& words;
    // The settings layout the preferences store is at, written into the archive.
    std::function<QCoro::Task<std::int64_t>()> dataVersion;
    // How the settings document stores its passwords, in the archive as in the settings file.
    models::PasswordForm passwordForm;
    QString dataDir;
    // Where each call makes its own work folder.
    QString tempDir;
    // Removes module and resource files no stored module names.
    std::function<void()> sweepModules = [] {};
    // Brings the restored modules in step with the core.
    std::function<QCoro::Task<void>()> refreshModules = []() -> QCoro::Task<void> { co_return; };
};

// Turns the settings, a copy of the database and the data files beside it into one archive,
// and brings such an archive back. It does not move archives itself: the caller hands it the
// step that delivers or fetches one. Lives as long as the program; holds nothing between
// calls.
class BackupAction final {
public:
    BackupAction(reactive::Container& container, BackupActionPorts ports);
    BackupAction(const BackupAction&) = delete;
    BackupAction& operator=(const BackupAction&) = delete;

    // Answers what deliver answers.
    QCoro::Task<bool> backup(BackupDelivery deliver);
    // False when fetch gave no archive. Nothing changes before the archive has been read in
    // full: an archive this program cannot read fails with common::MessageException
    // ("invalidBackupFile" or "backupFromNewerVersion"). A failed row write puts the data
    // files back; failures after it leave the rows and files restored. A kill before the rows
    // are committed leaves the putting back to the next start (interrupted_restores.h).
    QCoro::Task<bool> restore(RestoreOption option, BackupFetch fetch);

private:
    QCoro::Task<bool> inWorkFolder(std::function<QCoro::Task<bool>(QString)> work);
    QCoro::Task<bool> backupIn(QString workDir, BackupDelivery deliver);
    QCoro::Task<bool> restoreIn(QString workDir, RestoreOption option, BackupFetch fetch);
    QCoro::Task<void> apply(models::MigrationData data, common::RestorePlaces places,
                            RestoreOption option);
    void applySettings(const records::Json& document);

    reactive::Container& m_container;
    BackupActionPorts m_ports;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
