/*
 * Runs the backup page's four transfers and keeps its WebDAV connection in step with the stored
 * settings. Each transfer builds a delivery or a fetch, gives it to the backup or restore port and
 * passes the resulting task to runTask. Edits go out through the container's notifiers; new WebDAV
 * settings come back through the listener set up in the constructor, which updates the connection.
 */
#include "app/views/backup_and_restore/backup_and_restore_page.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/backup_destinations.h"
#include "app/providers/http_overrides_provider.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <QDir>
#include <QUrl>

namespace views::backup_and_restore {

namespace {

using providers::BackupRestoreKind;

// A plain coroutine owning its arguments: the action may drop the delivery while it waits.
QCoro::Task<bool> saveThroughPicker(BackupPagePorts::SaveFile saveFile, std::string name,
                                    std::string archivePath)
{
    auto saving = saveFile(std::move(name), std::move(archivePath));
    const std::optional<std::string> location = co_await std::move(saving);
    co_return location.has_value();
}

// Each call copies saveFile and name instead of moving them out, so the delivery can be called
// more than once.
providers::BackupDelivery deliveryThroughPicker(BackupPagePorts::SaveFile saveFile,
                                                std::string name)
{
    return [saveFile = std::move(saveFile), name = std::move(name)](std::string archivePath) {
        return saveThroughPicker(saveFile, name, std::move(archivePath));
    };
}

} // namespace

// Text without "://" is taken as a path and must be absolute: on Linux "/tmp/a.zip" comes back
// unchanged and "a.zip" gives none. A file URI is decoded, so one ending in "a%20b.zip" gives a
// path ending in "a b.zip".
std::optional<std::string> localPathOf(const std::string& location)
{
    if (location.find("://") == std::string::npos)
        return QDir::isAbsolutePath(QString::fromStdString(location)) ? std::optional(location)
                                                                      : std::nullopt;
    const QUrl url(QString::fromStdString(location));
    if (!url.isLocalFile())
        return std::nullopt;
    return url.toLocalFile().toStdString();
}

std::vector<std::pair<models::RestoreStrategy, std::string>>
restoreStrategyChoices(const l10n::AppLocalizations& messages)
{
    return {{models::RestoreStrategy::Compatible, messages.restoreStrategyCompatible()},
            {models::RestoreStrategy::Override, messages.restoreStrategyOverride()}};
}

// The certificate rule is declared before the connection and is therefore set when the connection
// takes it. The listener fires at once, so the first check already starts here and needs both.
BackupAndRestorePage::BackupAndRestorePage(reactive::Container& container, BackupPagePorts ports)
    : m_container(container), m_ports(std::move(ports)),
      m_certificateRule(container.read(providers::httpOverridesProvider)),
      m_connection(m_certificateRule)
{
    m_davWatch = m_container.listen(
        providers::davSettingProvider,
        [this](const auto*, const std::optional<models::DAVProps>& settings) {
            reactive::spawn(m_connection.update(settings), "davConnectionCheck");
        },
        reactive::Fire::Immediately);
}

// The connection is disposed while the other members still exist. They then go in reverse order of
// declaration, the lifetime token first and the connection last.
BackupAndRestorePage::~BackupAndRestorePage()
{
    m_connection.dispose();
}

std::optional<models::DAVProps> BackupAndRestorePage::davSettings() const
{
    return m_container.read(providers::davSettingProvider);
}

void BackupAndRestorePage::chooseRestoreStrategy(models::RestoreStrategy strategy)
{
    m_container.notifier(providers::appSettingProvider)->update([strategy](auto settings) {
        settings.restoreStrategy = strategy;
        return settings;
    });
}

// With no server stored there is nothing to rename, and the empty value is handed back unchanged.
void BackupAndRestorePage::renameBackupFile(std::string fileName)
{
    m_container.notifier(providers::davSettingProvider)->update([&](auto settings) {
        if (settings)
            settings->fileName = fileName;
        return settings;
    });
}

// The suggested name is fixed from the clock when the flow starts, not when the save dialog opens.
QCoro::Task<void> BackupAndRestorePage::backupLocally()
{
    providers::BackupDelivery deliver =
        deliveryThroughPicker(m_ports.saveFile, providers::localBackupFileName(m_ports.now()));
    auto running = m_ports.runTask(BackupRestoreKind::Backup, m_ports.backup(std::move(deliver)));
    co_await std::move(running);
}

QCoro::Task<void> BackupAndRestorePage::restoreLocally()
{
    // Taken before the first wait, because the page may be destroyed while a dialog is open. After
    // each answer it is tested before m_ports or runRestore is used again.
    const auto watch = m_lifetime.watch();
    auto asking = m_ports.askRestoreOption();
    const std::optional<providers::RestoreOption> option = co_await std::move(asking);
    if (!option || !watch.isAlive())
        co_return;
    auto picking = m_ports.pickFile();
    const std::optional<std::string> picked = co_await std::move(picking);
    if (!picked || !watch.isAlive())
        co_return;
    const std::optional<std::string> path = localPathOf(*picked);
    if (!path)
        co_return;
    auto restoring = runRestore(*option, providers::openLocally(*path));
    co_await std::move(restoring);
}

QCoro::Task<void> BackupAndRestorePage::backupRemotely()
{
    const std::optional<models::DAVProps> settings = m_connection.clientSettings();
    if (!settings || !m_connection.client())
        co_return;
    auto running =
        m_ports.runTask(BackupRestoreKind::Backup,
                        m_ports.backup(providers::uploadToDav(*settings, m_certificateRule)));
    // No member is used after this wait, so this flow needs no lifetime watch.
    co_await std::move(running);
}

QCoro::Task<void> BackupAndRestorePage::restoreRemotely()
{
    // Copied before the dialog opens, so the restore uses the server known at the start even if
    // the settings change meanwhile.
    const std::optional<models::DAVProps> settings = m_connection.clientSettings();
    if (!settings || !m_connection.client())
        co_return;
    const auto watch = m_lifetime.watch();
    auto asking = m_ports.askRestoreOption();
    const std::optional<providers::RestoreOption> option = co_await std::move(asking);
    if (!option || !watch.isAlive())
        co_return;
    auto restoring = runRestore(*option, providers::downloadFromDav(*settings, m_certificateRule));
    co_await std::move(restoring);
}

QCoro::Task<void> BackupAndRestorePage::runRestore(providers::RestoreOption option,
                                                   providers::BackupFetch fetch)
{
    auto running =
        m_ports.runTask(BackupRestoreKind::Restore, m_ports.restore(option, std::move(fetch)));
    co_await std::move(running);
}

} // namespace views::backup_and_restore
