/*
 * Unpacks a zip archive into a folder with libzip, entry by entry. Each entry's name is resolved
 * to a path inside the target, its recorded sizes are checked against the limits, and only then is
 * it written. Names that would leave the folder are skipped, while a broken limit or a read or
 * write error throws. Files written before such a throw stay in the target folder.
 */
#include "app/common/network/safe_extraction.h"

#include "app/common/network/backup_exception.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>
#include <optional>

namespace network {

namespace {

struct ArchiveCloser {
    // The archive is only read, so it is discarded rather than closed with zip_close, which would
    // write back changes.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The entry's path inside the target, or none when it would leave it.
std::optional<QString> containedPath(const QDir& target, const QString& name)
{
    // Backslashes are turned into slashes first, so that cleanPath can resolve the ".." steps
    // between them: "a\..\..\x" becomes "../x" and is refused, while "a/../b.txt" becomes "b.txt"
    // and passes.
    QString normalised = QDir::cleanPath(QString(name).replace('\\', '/'));
    if (normalised.isEmpty() || normalised == "." || QDir::isAbsolutePath(normalised) ||
        normalised == ".." || normalised.startsWith("../") || normalised.contains(':'))
        return std::nullopt;
    const QString joined = QDir::cleanPath(target.absoluteFilePath(normalised));
    // The added "/" matters: without it "/data/out2/x" would count as lying inside "/data/out".
    if (!joined.startsWith(target.absolutePath() + "/"))
        return std::nullopt;
    return joined;
}

void writeEntry(zip_t* archive, zip_uint64_t index, const QString& path)
{
    // Folder entries are skipped by the caller, so the parent folders are made here, from the
    // file's own path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        throw BackupException(BackupFailure::Invalid, zip_strerror(archive));
    QFile output(path);
    // Truncating means that when two entries resolve to the same path, the later one replaces the
    // earlier.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw records::CodedFailure(records::codes::kFileUnwritable,
                                    "Cannot write " + path.toStdString() + ": " +
                                        output.errorString().toStdString());
    QByteArray buffer(1048576, '\0');
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0)
            throw BackupException(BackupFailure::Invalid, zip_file_strerror(entry.get()));
        if (read == 0)
            break;
        if (output.write(buffer.constData(), read) != read)
            throw records::CodedFailure(records::codes::kFileUnwritable,
                                        "Cannot write " + path.toStdString() + ": " +
                                            output.errorString().toStdString());
    }
}

} // namespace

void extractArchiveSafely(const std::string& archivePath, const std::string& targetFolder,
                          const ExtractionLimits& limits)
{
    QDir().mkpath(QString::fromStdString(targetFolder));
    const QDir target(QString::fromStdString(targetFolder));
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        throw BackupException(BackupFailure::Invalid, "Not a zip archive: " + archivePath);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The count includes folders and entries that are skipped later; exactly maxEntries is
    // accepted.
    if (count > limits.maxEntries)
        throw BackupException(BackupFailure::Invalid, "Too many entries: " + std::to_string(count));
    std::int64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0)
            throw BackupException(BackupFailure::Invalid, zip_strerror(archive.get()));
        const QString name = QString::fromUtf8(stat.name);
        // A name ending in "/" is a folder entry, so an empty folder in the archive is not
        // created.
        if (name.endsWith('/'))
            continue;
        const auto path = containedPath(target, name);
        if (!path)
            continue;
        // Only entries about to be written count towards the total, and the check comes before the
        // write.
        total += static_cast<std::int64_t>(stat.size);
        if (total > limits.maxTotalBytes)
            throw BackupException(BackupFailure::Invalid, "Archive unpacks too large");
        // Entries up to 1 MiB are exempt, since small repetitive files can compress very well. At
        // a ratio of 200, 10 MiB packed into 40 KiB is refused, as 10485760 exceeds 8192000. The
        // floor of 1 keeps the bound above zero for a compressed size of 0.
        if (stat.size > 1024 * 1024 &&
            static_cast<std::int64_t>(stat.size) >
                limits.maxRatio * std::max<std::int64_t>(1, stat.comp_size))
            throw BackupException(BackupFailure::Invalid,
                                  "Entry compressed too densely: " + name.toStdString());
        writeEntry(archive.get(), index, *path);
    }
}

} // namespace network
