#pragma once

#include "app/providers/global_state.h"

#include <QCoroTask>

namespace providers {

enum class BackupRestoreKind { Backup, Restore };

// Runs a backup or a restore the way the backup page does: under the backup busy flag, a
// failure logged and shown in a dialog titled "Backup" or "Restore", and a true answer
// confirmed in a dialog with the same title. Answers true only for a run that answered true.
[[nodiscard]] QCoro::Task<bool> runBackupRestoreTask(BackupRestoreKind kind, QCoro::Task<bool> task,
                                                     GlobalState& global);

} // namespace providers
