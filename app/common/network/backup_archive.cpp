/*
 * Writes a backup zip from the settings, a database snapshot and chosen files, and reads one back
 * through a staging directory. Writing builds the archive at a temporary path supplied by
 * replaceFileSafely, and a libzip failure on the way ends in failWrite. Restoring extracts first,
 * then decodes the settings and checks their version, and only then looks at the database, so a
 * backup that is too new is refused before a database path is handed out.
 */
#include "app/common/network/backup_archive.h"

#include "app/common/network/backup_exception.h"
#include "app/common/network/network_codes.h"
#include "app/common/network/safe_extraction.h"
#include "app/common/safe_file_write.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/json_parse.h"
#include "app/models/record/record_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace network {

namespace {

// The reason is copied first because the text of zip_strerror belongs to the archive, which
// zip_discard frees without writing it. Callers must free a source they still own before this
// call.
[[noreturn]] void failWrite(zip_t* archive, const std::string& what)
{
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw records::CodedFailure(network::codes::kBackupFailed,
                                "Backup failed at " + what + ": " + reason);
}

constexpr unsigned kRegularFile = 0100000u;

// The file's own permission bits, with at least the owner's read and write: an owner-only
// profile stays owner-only in the archive, yet whoever unpacks it can read the file and replace
// it later. Set-id and sticky bits are never carried.
unsigned entryModeOf(const QFileInfo& info)
{
    struct Bit {
        QFile::Permission permission;
        unsigned mode;
    };
    static constexpr Bit kBits[] = {
        {QFile::ReadOwner, 0400}, {QFile::WriteOwner, 0200}, {QFile::ExeOwner, 0100},
        {QFile::ReadGroup, 0040}, {QFile::WriteGroup, 0020}, {QFile::ExeGroup, 0010},
        {QFile::ReadOther, 0004}, {QFile::WriteOther, 0002}, {QFile::ExeOther, 0001},
    };
    const QFile::Permissions permissions = info.permissions();
    // Starting from 0600 adds the owner's read and write to whatever the file has: 0400 is stored
    // as 0600, while 0755 stays 0755.
    unsigned mode = 0600;
    for (const Bit& bit : kBits)
        if (permissions.testFlag(bit.permission))
            mode |= bit.mode;
    return kRegularFile | mode;
}

// libzip reads the file's data when the archive is closed, not here, so the file must stay in
// place until then.
void addFile(zip_t* archive, const std::string& name, const QString& path)
{
    const QFileInfo info(path);
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
    if (!source)
        failWrite(archive, name);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A successful zip_file_add takes over the source; after a failed one it is still the
        // caller's to free.
        zip_source_free(source);
        failWrite(archive, name);
    }
    zip_file_set_mtime(archive, index, info.lastModified().toSecsSinceEpoch(), 0);
    // Entries marked as Unix keep the file mode in the upper 16 bits of the external attributes.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entryModeOf(info) << 16);
}

// Writes the whole archive at path, which libzip builds under a name of its own beside it and
// renames into place when closed.
void writeArchiveAt(const QString& path, const BackupInputs& inputs)
{
    const QByteArray name = QFile::encodeName(path);
    int error = 0;
    zip_t* archive = zip_open(name.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw records::CodedFailure(records::codes::kFileUnwritable,
                                    "Cannot create " + path.toStdString());

    // Works on a copy, and inputs.version replaces any "version" the settings already hold.
    records::Json config = inputs.config;
    config["version"] = inputs.version;
    const std::string text = config.dump();
    // libzip reads the buffer when the archive is closed, so it lives until then.
    auto* copy = static_cast<char*>(std::malloc(text.size() ? text.size() : 1));
    std::memcpy(copy, text.data(), text.size());
    // The final 1 hands the buffer to libzip, which releases it with free, so it has to come from
    // malloc.
    zip_source_t* source = zip_source_buffer(archive, copy, text.size(), 1);
    const zip_int64_t index =
        source ? zip_file_add(archive, "config.json", source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (source)
            zip_source_free(source);
        failWrite(archive, "config.json");
    }
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                     (kRegularFile | 0644u) << 16);
    addFile(archive, "database.sqlite", QString::fromStdString(inputs.databaseSnapshotPath));
    const QDir home(QString::fromStdString(inputs.homeDirPath));
    for (const std::string& entry : inputs.entries) {
        const QString entryPath = home.filePath(QString::fromStdString(entry));
        // Entries that no longer exist or are directories are left out without an error.
        if (QFileInfo(entryPath).isFile())
            addFile(archive, entry, entryPath);
    }
    // Added files are read and the archive written here, so their read errors surface at this
    // point too. A failed close leaves the archive open, which lets failWrite read the error and
    // discard it.
    if (zip_close(archive) != 0)
        failWrite(archive, "closing");
}

} // namespace

void writeBackupArchive(const BackupInputs& inputs)
{
    common::replaceFileSafely(QString::fromStdString(inputs.archivePath),
                              [&](const QString& temporary) { writeArchiveAt(temporary, inputs); });
}

// Malformed JSON and JSON that is not an object, such as a list, both become
// BackupFailure::Invalid.
records::Json decodeBackupConfig(const std::string& text)
{
    records::Json config;
    try {
        config = records::parseJson(text);
    } catch (const records::Json::parse_error& error) {
        throw BackupException(BackupFailure::Invalid, error.what());
    }
    if (!config.is_object())
        throw BackupException(BackupFailure::Invalid, "The settings are not a JSON object");
    return config;
}

// A missing or null version counts as 0, for which restoreBackupArchive returns the settings
// alone.
int backupConfigVersion(const records::Json& config)
{
    const auto found = config.find("version");
    if (found == config.end() || found->is_null())
        return 0;
    if (!found->is_number_integer())
        throw BackupException(BackupFailure::Invalid, "The settings version is not an integer");
    // Compared as 64 bits before narrowing: 4294967297 cast to int first would turn into 1 and
    // pass as an old version.
    const auto version = found->get<std::int64_t>();
    if (version > kNewestBackupVersion)
        throw BackupException(BackupFailure::NewerVersion,
                              "Backup version " + std::to_string(version));
    return static_cast<int>(version);
}

// Reads the user version straight from the SQLite file header, where it is a big-endian 32-bit
// number at offset 60, so no database has to be opened.
std::int32_t readDatabaseUserVersion(const std::string& path)
{
    constexpr std::size_t kHeader = 64;
    constexpr std::size_t kUserVersionOffset = 60;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw records::CodedFailure(records::codes::kFileUnreadable, "Cannot read " + path);
    unsigned char header[kHeader] = {};
    file.read(reinterpret_cast<char*>(header), kHeader);
    if (static_cast<std::size_t>(file.gcount()) < kHeader)
        throw BackupException(BackupFailure::Invalid, "The database copy is too short");
    std::uint32_t value = 0;
    // Shifts in the highest byte first: 00 00 01 02 gives 258.
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | header[kUserVersionOffset + i];
    return static_cast<std::int32_t>(value);
}

// Older and equal schemas pass; only a newer one throws.
void checkDatabaseVersion(const std::string& path, int newestSchema)
{
    const std::int32_t version = readDatabaseUserVersion(path);
    if (version > newestSchema)
        throw BackupException(BackupFailure::NewerVersion,
                              "Database version " + std::to_string(version) + " is newer than " +
                                  std::to_string(newestSchema) + ".");
}

RestoredBackup restoreBackupArchive(const std::string& archivePath,
                                    const std::string& stagingDirPath)
{
    extractArchiveSafely(archivePath, stagingDirPath);
    const QDir staging(QString::fromStdString(stagingDirPath));
    QFile configFile(staging.filePath("config.json"));
    if (!configFile.open(QIODevice::ReadOnly))
        throw BackupException(BackupFailure::Invalid, "The archive holds no config.json");
    RestoredBackup restored;
    restored.config = decodeBackupConfig(configFile.readAll().toStdString());
    restored.version = backupConfigVersion(restored.config);
    // The database is not looked at for version 0, even if the archive holds one.
    if (restored.version == 0)
        return restored;
    const QString database = staging.filePath("database.sqlite");
    // A missing database is no error: the settings come back and databasePath keeps its default.
    if (!QFileInfo::exists(database))
        return restored;
    // Throws for a newer schema, so databasePath is set only once the version has been checked.
    checkDatabaseVersion(database.toStdString(), kNewestDatabaseSchema);
    restored.databasePath = database.toStdString();
    return restored;
}

} // namespace network
