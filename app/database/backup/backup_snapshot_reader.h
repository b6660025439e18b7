#pragma once

#include "app/models/common/migration_data.h"
#include "app/models/record/json_codec.h"

#include <cstdint>
#include <functional>
#include <string>

namespace database {

struct BackupSnapshotSource {
    std::string archivePath;
    // An empty folder the archive is unpacked into; the database copy there is upgraded in
    // place, so the archive itself is never opened.
    std::string stagingDirPath;
};

// The archive and settings steps the reader does not own.
struct BackupSnapshotSteps {
    // Unpacks the archive into the folder; a damaged archive throws BackupException(invalid).
    std::function<void(const std::string& archivePath, const std::string& folder)> extract;
    // Converts a backup of the layout before the database (settings version 0); the folder is
    // both where its files are and where converted files go.
    std::function<models::MigrationData(const records::Json& config, const std::string& folder)>
        convertLegacy;
};

// Everything a backup holds as plain records: the settings document and the nine lists of its
// database copy (icon sets, icon records and IP reports are not backed up). Opens only the
// staged copy, never the application's database. Blocking: callers run it on a worker of
// their own. Throws network::BackupException (invalid or newerVersion) for an archive this
// program cannot read; an I/O or SQL failure passes on.
[[nodiscard]] models::MigrationData readBackupSnapshot(const BackupSnapshotSource& source,
                                                       const BackupSnapshotSteps& steps);

// The legacy step of the program: the first-layout conversion with new ids from the process's
// generator, reading the old files from the folder and writing the converted ones there.
[[nodiscard]] models::MigrationData convertLegacyBackup(const records::Json& config,
                                                        const std::string& folder);

} // namespace database
