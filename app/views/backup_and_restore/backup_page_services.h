#pragma once

#include "app/views/backup_and_restore/backup_and_restore_page.h"

#include "reactive/provider.h"

namespace views::backup_and_restore {

// The run's file dialogs, backup action and task runner as the backup page uses them, as the
// composition root overrides it; the restore-options question is left to the page, which asks
// it itself. Without an override the page offers its rows and starts nothing.
extern const reactive::Provider<const BackupPagePorts*> backupPageServicesProvider;

} // namespace views::backup_and_restore
