#pragma once

#include "app/models/record/json_codec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace network {

// What a backup holds besides the settings: the database copy the caller made beforehand
// (the database layer takes it) and the data files named by their "/"-separated paths under
// the home data folder.
struct BackupInputs {
    std::string archivePath;
    records::Json config;
    int version = 1;
    std::string databaseSnapshotPath;
    std::vector<std::string> entries;
    std::string homeDirPath;
};

// Writes "config.json" (the settings plus "version") first, "database.sqlite" second, then
// each entry whose file exists. The archive is written and flushed beside its place and
// renamed over the old one only when complete (common::replaceFileSafely), so that a crash
// never leaves fewer complete archives than there were; a failure keeps the old one.
void writeBackupArchive(const BackupInputs& inputs);

// A restored archive unpacked in the staging folder: its settings, its version (0 for a
// legacy backup, which the caller converts) and the database copy when it holds one. Reading
// the copy's rows is the database layer's.
struct RestoredBackup {
    records::Json config;
    int version = 0;
    std::optional<std::string> databasePath;
};

inline constexpr int kNewestBackupVersion = 1;
inline constexpr int kNewestDatabaseSchema = 23;

// The checks every reader of an unpacked backup makes, each throwing BackupException.
// The settings text as a JSON object; anything else is Invalid.
[[nodiscard]] records::Json decodeBackupConfig(const std::string& text);
// The settings layout: 0 when "version" is absent or null (a backup of the layout before the
// database); Invalid when not an integer, NewerVersion above kNewestBackupVersion.
[[nodiscard]] int backupConfigVersion(const records::Json& config);
// SQLite's user_version from the file header (big-endian at byte 60), read without opening
// the file as a database; Invalid when shorter than the 64 bytes that hold it.
[[nodiscard]] std::int32_t readDatabaseUserVersion(const std::string& path);
// NewerVersion when the copy's user_version is above newestSchema.
void checkDatabaseVersion(const std::string& path, int newestSchema);

// Throws BackupException: Invalid for a damaged archive, NewerVersion for one this version
// cannot read.
[[nodiscard]] RestoredBackup restoreBackupArchive(const std::string& archivePath,
                                                  const std::string& stagingDirPath);

} // namespace network
