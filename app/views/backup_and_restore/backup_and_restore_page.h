#pragma once

#include "app/enum/app_setting_enums.h"
#include "app/models/common/dav_props.h"
#include "app/providers/actions/backup_action.h"
#include "app/providers/actions/backup_restore_task.h"
#include "app/views/backup_and_restore/dav_connection_controller.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace reactive {
class Container;
}

namespace views::backup_and_restore {

// What the backup page asks of the dialogs, the file picker and the backup action.
struct BackupPagePorts {
    using SaveFile =
        std::function<QCoro::Task<std::optional<std::string>>(std::string name, std::string path)>;

    // The restore-options dialog; none when dismissed.
    std::function<QCoro::Task<std::optional<providers::RestoreOption>>()> askRestoreOption;
    // The open dialog; the chosen location, none when cancelled.
    std::function<QCoro::Task<std::optional<std::string>>()> pickFile;
    // Offers the scratch file at the path under the suggested name (Picker::saveFile).
    SaveFile saveFile;
    std::function<QCoro::Task<bool>(providers::BackupDelivery)> backup;
    std::function<QCoro::Task<bool>(providers::RestoreOption, providers::BackupFetch)> restore;
    // Runs a task under the page's busy flag and reports its outcome in a dialog.
    // providers::runBackupRestoreTask over the run's global state, in the application.
    std::function<QCoro::Task<bool>(providers::BackupRestoreKind, QCoro::Task<bool>)> runTask;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

// The local path of a picked location: a "file" URI, or a plain path as the desktop dialogs
// give; none for any other kind of location.
[[nodiscard]] std::optional<std::string> localPathOf(const std::string& location);

// The restore strategies in the order offered, with their labels.
[[nodiscard]] std::vector<std::pair<models::RestoreStrategy, std::string>>
restoreStrategyChoices(const l10n::AppLocalizations& messages);

// The backup page's flows. Each checks after every dialog that the page is still shown; a task
// once started runs to its end.
class BackupAndRestorePage final {
public:
    BackupAndRestorePage(reactive::Container& container, BackupPagePorts ports);
    BackupAndRestorePage(const BackupAndRestorePage&) = delete;
    BackupAndRestorePage& operator=(const BackupAndRestorePage&) = delete;
    ~BackupAndRestorePage();

    [[nodiscard]] DAVConnectionController& connection() { return m_connection; }
    [[nodiscard]] std::optional<models::DAVProps> davSettings() const;

    void chooseRestoreStrategy(models::RestoreStrategy strategy);
    // The file row's dialog answered a name.
    void renameBackupFile(std::string fileName);

    QCoro::Task<void> backupLocally();
    QCoro::Task<void> restoreLocally();
    QCoro::Task<void> backupRemotely();
    QCoro::Task<void> restoreRemotely();

private:
    QCoro::Task<void> runRestore(providers::RestoreOption option, providers::BackupFetch fetch);

    reactive::Container& m_container;
    BackupPagePorts m_ports;
    // The run's connection rules, from the container, for the page's WebDAV requests.
    const ::network::HttpOverrides* m_certificateRule;
    DAVConnectionController m_connection;
    reactive::Subscription m_davWatch;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::backup_and_restore
