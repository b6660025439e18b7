#pragma once

#include "app/models/common/dav_props.h"
#include "app/providers/actions/backup_action.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <string>

// Where the backup page sends archives and takes them from.
namespace network {
class HttpOverrides;
}

namespace providers {

// Asks where to save a file, suggesting a name; none when the user gave up.
using SavePlaceChooser =
    std::function<QCoro::Task<std::optional<std::string>>(std::string suggestedName)>;

// "Ombrel_backup_" + the local date as YYYY-MM-DD + ".zip".
[[nodiscard]] std::string localBackupFileName(const QDateTime& localNow);

// Moves the archive to the chosen place, replacing a file there only once it is complete;
// false when no place was chosen.
[[nodiscard]] BackupDelivery saveLocally(
    SavePlaceChooser choosePlace,
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); });

// The picked file itself; the suggested path is not used.
[[nodiscard]] BackupFetch openLocally(std::string pickedPath);

// Makes the application's folder on the server (an existing one is fine) and uploads the
// archive under the configured file name. An untrusted certificate is left to
// `certificateRule` (none refuses it), which must outlive the transfer.
[[nodiscard]] BackupDelivery uploadToDav(models::DAVProps props,
                                         const network::HttpOverrides* certificateRule);

// Downloads the archive under the configured file name to the suggested path, under
// `certificateRule` as uploadToDav.
[[nodiscard]] BackupFetch downloadFromDav(models::DAVProps props,
                                          const network::HttpOverrides* certificateRule);

} // namespace providers
