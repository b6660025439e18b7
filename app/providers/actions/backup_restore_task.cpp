/*
 * Wraps a backup or restore task in the loading state and, after a true answer, awaits a
 * confirmation dialog before it answers true itself.
 */
#include "app/providers/actions/backup_restore_task.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"

namespace providers {

QCoro::Task<bool> runBackupRestoreTask(BackupRestoreKind kind, QCoro::Task<bool> task,
                                       GlobalState& global)
{
    const l10n::AppLocalizations& messages = global.dialogs().words();
    const bool isBackup = kind == BackupRestoreKind::Backup;
    const std::string title = isBackup ? messages.backup() : messages.restore();
    auto running =
        global.runWithLoading(std::move(task), models::LoadingTag::BackupRestore, false, title);
    const std::optional<bool> answer = co_await std::move(running);
    // No answer and a plain false end alike here: the caller gets false and no success dialog
    // appears.
    if (!answer.value_or(false))
        co_return false;
    auto confirming = global.dialogs().show(
        isBackup ? messages.backupSuccess() : messages.restoreSuccess(), title);
    co_await std::move(confirming);
    co_return true;
}

} // namespace providers
